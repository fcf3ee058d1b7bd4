#pragma once

#include "analyser/history/tziehungsarchiv.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// What one run of the update needs from the window.
struct TAktualisierungsAuftrag {
    QString basisAdresse;  // the update server, e.g. "http://127.0.0.1:8080"
    QString proxyHost;     // empty: no proxy
    QString proxyPort;     // decimal, read before every request
    QDate heute;
    int zeitlimit = 30000;  // ms for one day's request and its whole reply
};

// How a run ended.
struct TAktualisierungsEnde {
    enum Art {
        Fertig,       // every day up to today asked for, or stopped
        Zeilenfehler, // a reply could not be read; `text` says why, with an excerpt of it
        Proxyfehler,  // "Proxy-Port" is not a number; `text` is the message
        Dateifehler,  // the history file failed; `text` is the message
    };
    Art art = Fertig;
    QString text;
};

// The history update: one GET per day from the day after the latest draw
// to today, each received draw appended to the history. It runs on the
// event loop, one request at a time, so the window stays responsive; the
// connection to the server is kept open from day to day.
class TAktualisierung : public QObject {
    Q_OBJECT
public:

    explicit TAktualisierung(TZiehungsArchiv archiv, QObject* parent = nullptr);
    ~TAktualisierung() override;

    // The day before the first that an empty history asks for.
    static QDate ErsterTagLeer() { return {2011, 5, 15}; }
    static QUrl Anfrageadresse(const QString& basisAdresse, const QDate& tag);
    // What a finished run brought: the number of draws and the last of them.
    static QString Zusammenfassung(int anzahl, const QDate& letzte);
    // What a command that writes the history says while an update runs.
    static QString LaeuftHinweis() {
        return QStringLiteral("Die Datenbank wird gerade aktualisiert. Bitte warten Sie, bis die "
                              "Aktualisierung fertig ist, oder stoppen Sie sie.");
    }

    bool laeuft() const { return m_laeuft; }
    // Returns at once; `beendet` follows, possibly before this returns
    // when there is nothing to ask for.
    void starten(const TAktualisierungsAuftrag& auftrag);
    // Ends the run before the next day; a reply still on its way is
    // dropped, and its day is asked for again by the next run.
    void stoppen();

signals:
    void statusText(int panel, const QString& text);
    void tagAngefragt(const QDate& tag);
    void ziehungEmpfangen(const TZiehung& ziehung);
    void beendet(const TAktualisierungsEnde& ende);

private:
    void naechsteAnfrage();
    void antwortDa();
    // Ends the run when the reply grows beyond its bound.
    void antwortWaechst();
    void antwortZuGross();
    void zuGross(const QByteArray& anfang);
    // Handles the reply of `m_tag`; false when the run has ended in it.
    bool antwortVerarbeiten(int status, const QString& statusText, const QByteArray& body);
    bool zeilenSpeichern(const QByteArray& body);
    void antwortFehler(const QString& grund, const QByteArray& body);
    void beenden(TAktualisierungsEnde ende);

    TZiehungsArchiv m_archiv;
    QNetworkAccessManager* m_netz;
    QPointer<QNetworkReply> m_antwort;
    QTimer* m_uhr;  // the time of one request as a whole
    bool m_zeitUm = false;
    TAktualisierungsAuftrag m_auftrag;
    QDate m_tag;
    bool m_laeuft = false;
};
