#pragma once

#include "analyser/history/satzleser.h"
#include "analyser/history/tziehung.h"
#include "analyser/history/wochentagsfilter.h"
#include "common/ioresult.h"

#include <QDate>
#include <QFile>
#include <QList>
#include <QString>

#include <functional>
#include <limits>
#include <memory>

// A draw found in the history file and its 0-based position there.
struct TFundstelle {
    bool gefunden = false;  // false only for an empty file
    TZiehung ziehung;
    int position = 0;
};

// The bounds of a reading pass over the history.
struct TZeitraum {
    QDate von;                      // invalid: no lower bound
    bool vonEinschliesslich = true;
    QDate bis;                      // inclusive; invalid: no upper bound
    const Wochentagsfilter* filter = nullptr;  // nullptr: every weekday
};

// The bounds as record dates: comparing the stored doubles needs no calendar.
struct TZeitraumGrenzen {
    static constexpr double kOhne = std::numeric_limits<double>::infinity();

    explicit TZeitraumGrenzen(const TZeitraum& zeitraum);
    bool nimmt(const TZiehung& z) const {
        if (vonEinschliesslich ? z.Datum < von : z.Datum <= von) return false;
        if (z.Datum > bis) return false;
        return !filter || filter->laesstDurchAm(z.wochentag());
    }

    double von;
    bool vonEinschliesslich;
    double bis;
    const Wochentagsfilter* filter;  // nullptr: every weekday passes
};

// The history file: 32-byte records, oldest first, one per date. Every
// operation opens the file, works through it from the start and closes it.
// Rewrites go through a temporary copy, and the history file is replaced
// only after that copy was completely written and closed.
class TZiehungsArchiv {
public:
    using Besucher = std::function<void(const TZiehung&)>;
    // Opens files for writing; tests hand in one that fails on purpose.
    using Schreiberfabrik = std::function<std::unique_ptr<QFile>(const QString& path)>;

    explicit TZiehungsArchiv(QString dateiname);

    const QString& dateiname() const { return m_dateiname; }
    QString einfuegeKopie() const;   // the history file's name with "~"
    QString entfernKopie() const;    // "Zahlen.da~" beside the history file
    void setSchreiberfabrik(Schreiberfabrik fabrik) { m_fabrik = std::move(fabrik); }

    bool Vorhanden() const;
    IoResult Anlegen();
    // Removes the copies a crash left while the file was being rewritten.
    void KopienAufraeumen() const;
    IoValue<TFundstelle> LetzteZiehung() const;
    IoValue<TFundstelle> ZiehungAnPosition(int position) const;
    IoValue<TFundstelle> ErsteZiehungAb(const QDate& tag) const;
    // Any callable taking a TZiehung; it is inlined into the reading loop,
    // which is what keeps the statistics near the cost of reading the file.
    template <typename F>
    ZAHLORAK_FORCE_INLINE IoResult Durchlaufen(const TZeitraum& zeitraum, F&& besucher) const {
        const TZeitraumGrenzen grenzen(zeitraum);
        return SaetzeLesen(m_dateiname, [&](const TZiehung& z, int) ZAHLORAK_FORCE_INLINE_LAMBDA {
            if (grenzen.nimmt(z)) besucher(z);
            return true;
        });
    }
    IoResult Anhaengen(const TZiehung& ziehung);
    IoResult Eintragen(const TZiehung& ziehung);
    IoResult Entfernen(const QDate& tag);
    // Merges draws (in date order, one per date) into the history in one
    // rewrite; a stored draw of the same date is replaced.
    IoResult Zusammenfuehren(const QList<TZiehung>& neue);

    // Hands every record to the visitor with its position; the visitor
    // returns false to stop early.
    template <typename F>
    ZAHLORAK_FORCE_INLINE IoResult lesen(F&& besucher) const {
        return SaetzeLesen(m_dateiname, besucher);
    }
    IoValue<int> anzahl() const;

private:
    std::unique_ptr<QFile> schreiber(const QString& path) const;
    IoResult ueberKopieErsetzen(const QString& kopie,
                                const std::function<bool(QFile&, QString*)>& schreiben);

    QString m_dateiname;
    Schreiberfabrik m_fabrik;
};
