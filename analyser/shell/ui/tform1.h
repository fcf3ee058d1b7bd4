#pragma once

#include "analyser/history/tziehungsarchiv.h"

#include <QDate>
#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class BerechnungSeite;
class DatenbankSeite;
class DiagrammSeite;
class InternetSeite;
class LottotippSeite;
class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class TSitzung;

// The analyser's main window. The state the commands share lives in its
// session (TSitzung), to which the controls are bound both ways; the window
// shows it and applies the window size the settings hold. The commands
// themselves live in the subsystem folders and reach the controls through
// the pages' accessors.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int DesignBreite = 604;
    static constexpr int DesignHoehe = 474;

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    static QString titel();
    // The user guide's file name in the program directory for a language number.
    static QString Dokumentation(int sprache);

    // The state the commands share.
    TSitzung& sitzung() const { return *m_sitzung; }
    const QString& programmverzeichnis() const;
    TZiehungsArchiv archiv() const;

    // Pages.
    QTabWidget* seiten() const { return m_seiten; }
    LottotippSeite* lottotippSeite() const { return m_lottotipp; }
    BerechnungSeite* berechnungSeite() const { return m_berechnung; }
    DiagrammSeite* diagrammSeite() const { return m_diagramm; }
    DatenbankSeite* datenbankSeite() const { return m_datenbank; }
    InternetSeite* internetSeite() const { return m_internet; }
    QMenu* spracheMenu() const { return m_spracheMenu; }
    QAction* aktualisierenMenu() const { return m_aktualisierenMenu; }
    QAction* berechnenMenu() const { return m_berechnenMenu; }
    QAction* importierenMenu() const { return m_importierenMenu; }
    QAction* exportierenMenu() const { return m_exportierenMenu; }
    QAction* zurueckholenMenu() const { return m_zurueckholenMenu; }
    void zeigeDiagrammSeite();

    void setStatusText(int panel, const QString& text);  // panel 0 or 1
    // The hint of the control under the pointer again, after a language
    // changed it; empty when the pointer rests on none.
    void hinweisNachziehen();
    QString statusText(int panel) const;
    QLabel* statusLabel(int panel) const { return m_status[panel]; }

    // Shows a draw: the draw text on the "Datenbank" page, its copy in the
    // draw bar, "QS: " with the cross sum; the end date follows.
    void ZiehungAnzeigen(const TZiehung& ziehung, int blankeNachDatum = 2);
    // The texts of ZiehungAnzeigen alone.
    void ZiehungstextZeigen(const QString& zeile, const QString& quersumme);

    // The tip check, reached through one entry point so that every command
    // (navigation, entry, clearing, the generator) calls the same thing. The
    // tip check registers itself here when it is wired; until then it does
    // nothing.
    void setKomplettcheck(std::function<int()> pruefung) { m_komplettcheck = std::move(pruefung); }
    int Komplettcheck();

    // Applies a language number at start-up (step 5); the language menu
    // registers itself here when it is wired.
    void setSpracheAnwenden(std::function<void(int)> anwenden) { m_spracheAnwenden = std::move(anwenden); }
    // Shows the first draw on or after the day (the latest when all are
    // older) and checks the tips against it; a missing history file is
    // named and created empty.
    void BewertungZumDatum(const QDate& tag);

    // The link addresses, read from the settings (group "Adressen").
    QString adresse(const QString& name) const;

signals:
    // Emitted at the end of the start-up sequence, before the first draw is
    // shown; commands that must take part in start-up connect to it.
    void gestartet();
    // Emitted after the draw of step 13 is shown: step 14, the number
    // distribution, connects to it.
    void startBeendet();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Status tips show in the second panel like hints, never over both panels.
    bool event(QEvent* event) override;

private:
    void baueMenue();
    void baueStatusleiste();
    void verbindeKopplungen();
    void verbindeLinks();
    void hinweiseVerbinden();
    void skalieren(double faktor);
    void breiteEinpassen();
    void startup();
    void losnummerAnzeigen();
    void bindeSitzung();

    TSitzung* m_sitzung = nullptr;
    QPointer<QWidget> m_hinweisQuelle;
    QString m_statusTipp;  // the status tip panel 2 shows, if it still does
    bool m_gestartet = false;
    bool m_einstellungenGelesen = false;
    int m_merkHoehe = 0;
    int m_startHoehe = 0;
    // A control's design measures: its font's point size and the sizes the
    // page gave it, which the height ratio scales.
    struct Grundmass {
        qreal punkte;
        QSize minimum;
        QSize maximum;
    };
    QHash<QWidget*, Grundmass> m_grundmass;

    QTabWidget* m_seiten = nullptr;
    LottotippSeite* m_lottotipp = nullptr;
    BerechnungSeite* m_berechnung = nullptr;
    DiagrammSeite* m_diagramm = nullptr;
    DatenbankSeite* m_datenbank = nullptr;
    InternetSeite* m_internet = nullptr;
    QMenu* m_spracheMenu = nullptr;
    QAction* m_aktualisierenMenu = nullptr;
    QAction* m_berechnenMenu = nullptr;
    QAction* m_importierenMenu = nullptr;
    QAction* m_exportierenMenu = nullptr;
    QAction* m_zurueckholenMenu = nullptr;
    QLabel* m_status[2] = {nullptr, nullptr};
    std::function<int()> m_komplettcheck;
    std::function<void(int)> m_spracheAnwenden;
};
