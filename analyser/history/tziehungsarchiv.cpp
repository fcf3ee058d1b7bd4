/*
 * Reads and changes the history file, a run of 32-byte records in date order. Single-draw look-ups
 * scan from the front and stop at the first match or at the last record. A draw later than the
 * last stored one is appended in place, and the file is cut back if that fails; other insertions,
 * merges and removals write a whole new copy that is renamed over the old file. Nothing here sorts
 * the records, yet the look-up by date, Eintragen and the merge depend on their order.
 */
#include "analyser/history/tziehungsarchiv.h"

#include "analyser/history/satzleser.h"

#include "common/atomicfile.h"
#include "common/leftovers.h"
#include "common/tdatetime.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QDate kLetzteAlteMittwochsziehung(1986, 6, 4);


// QFile buffers what is written, so a full disk may show only at the caller's flush; true does not
// yet mean that the record is on disk.
bool schreibeSatz(QFile& file, const TZiehung& z, QString* fehler) {
    const QByteArray record = z.toRecord();
    if (file.write(record) != record.size()) {
        *fehler = Satzleser::ioFehler(file.fileName(), file);
        return false;
    }
    return true;
}

}  // namespace

TZiehungsArchiv::TZiehungsArchiv(QString dateiname) : m_dateiname(std::move(dateiname)) {}

// The copies sit beside the file that is really replaced (the target when
// the history file is a link), so that the rename never crosses file systems.
QString TZiehungsArchiv::einfuegeKopie() const { return AtomicFile::realTarget(m_dateiname) + QLatin1Char('~'); }

// Unlike the insertion copy, this name does not follow the history file's name, so two histories
// in one directory would share it.
QString TZiehungsArchiv::entfernKopie() const {
    return QFileInfo(AtomicFile::realTarget(m_dateiname)).absolutePath() + QStringLiteral("/Zahlen.da~");
}

bool TZiehungsArchiv::Vorhanden() const { return QFileInfo::exists(m_dateiname); }

void TZiehungsArchiv::KopienAufraeumen() const {
    for (const QString& kopie : {einfuegeKopie(), entfernKopie()}) {
        const QFileInfo info(kopie);
        Leftovers::remove(info.absolutePath(), {info.fileName()});
    }
}

std::unique_ptr<QFile> TZiehungsArchiv::schreiber(const QString& path) const {
    return m_fabrik ? m_fabrik(path) : std::make_unique<QFile>(path);
}

// Truncate empties a history that already exists, so check Vorhanden first, as Zusammenfuehren
// does.
IoResult TZiehungsArchiv::Anlegen() {
    auto file = schreiber(m_dateiname);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return IoResult::failure(Satzleser::ioFehler(m_dateiname, *file));
    }
    file->close();
    return IoResult::success();
}

IoValue<int> TZiehungsArchiv::anzahl() const {
    int n = 0;
    const IoResult r = lesen([&n](const TZiehung&, int) { ++n; return true; });
    if (!r) return IoValue<int>::failure(r.error);
    return IoValue<int>::success(n);
}

// The single-draw look-ups read the whole way to their record as every
// pass does, but look only at what decides (the date, the position) and
// decode the one record they return.
namespace {

template <typename Gefunden>
IoValue<TFundstelle> suchen(const QString& dateiname, Gefunden&& gefunden) {
    TFundstelle fund;
    const IoResult r = RohsaetzeLesen(dateiname, [&](const char* satz, int pos, int anzahl) {
        // The last record is the fallback when nothing matches: with 3 records and position 10
        // asked for, the pass stops at position 2 and returns that one. In an empty file this
        // never runs, and the result is a success with nothing found.
        if (!gefunden(satz, pos) && pos + 1 < anzahl) return true;
        fund = {true, TZiehung::fromRecord(satz), pos};
        return false;
    });
    if (!r) return IoValue<TFundstelle>::failure(r.error);
    return IoValue<TFundstelle>::success(fund);
}

}  // namespace

IoValue<TFundstelle> TZiehungsArchiv::LetzteZiehung() const {
    // Matching nothing makes the fallback of suchen deliver the last record.
    return suchen(m_dateiname, [](const char*, int) { return false; });
}

IoValue<TFundstelle> TZiehungsArchiv::ZiehungAnPosition(int position) const {
    return suchen(m_dateiname, [position](const char*, int pos) { return pos >= position; });
}

// When all draws are earlier than the day, the result is the last draw, so a caller who needs one
// on or after the day must compare its date.
IoValue<TFundstelle> TZiehungsArchiv::ErsteZiehungAb(const QDate& tag) const {
    const double grenze = TDateTime::fromDate(tag);
    return suchen(m_dateiname, [grenze](const char* satz, int) { return TZiehung::datumAusRecord(satz) >= grenze; });
}

// A missing bound becomes -kOhne or kOhne, so a pass can compare numbers without asking whether a
// bound is set. A filter that lets everything through becomes null, the same as having none.
TZeitraumGrenzen::TZeitraumGrenzen(const TZeitraum& zeitraum)
    : von(zeitraum.von.isValid() ? TDateTime::fromDate(zeitraum.von) : -kOhne),
      vonEinschliesslich(zeitraum.vonEinschliesslich || !zeitraum.von.isValid()),
      bis(zeitraum.bis.isValid() ? TDateTime::fromDate(zeitraum.bis) : kOhne),
      filter(zeitraum.filter && !zeitraum.filter->alle() ? zeitraum.filter : nullptr) {}

// Does not compare dates: the draw must be later than the last stored one, or the date order is
// lost.
IoResult TZiehungsArchiv::Anhaengen(const TZiehung& ziehung) {
    const qint64 alteGroesse = Vorhanden() ? QFileInfo(m_dateiname).size() : 0;
    if (alteGroesse % TZiehung::RecordSize != 0) {
        // Appending would shift every later record; refuse like a reader.
        return lesen([](const TZiehung&, int) { return false; });
    }
    auto file = schreiber(m_dateiname);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append)) {
        return IoResult::failure(Satzleser::ioFehler(m_dateiname, *file));
    }
    QString fehler;
    // The flush brings buffered write errors out while the old size is still at hand. An empty
    // text after a failure means that the flush failed, not the write.
    if (!schreibeSatz(*file, ziehung, &fehler) || !file->flush()) {
        if (fehler.isEmpty()) fehler = Satzleser::ioFehler(m_dateiname, *file);
        // A half-written record would damage the whole file: cut it off again.
        file->close();
        // Only after the close, which may still push out buffered bytes. With 96 bytes before and
        // 10 of the new record written, the file goes back to 96.
        QFile::resize(m_dateiname, alteGroesse);
        return IoResult::failure(fehler);
    }
    file->close();
    return IoResult::success();
}

// The callback fills the open copy and, when it returns false, must have set the error text. Until
// the rename the history file is untouched, so every failure before it only discards the copy.
IoResult TZiehungsArchiv::ueberKopieErsetzen(
    const QString& kopie, const std::function<bool(QFile&, QString*)>& schreiben) {
    auto file = schreiber(kopie);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return IoResult::failure(Satzleser::ioFehler(kopie, *file));
    }
    const QString ziel = AtomicFile::realTarget(m_dateiname);
    QString fehler;
    bool ok = schreiben(*file, &fehler);
    if (ok && !file->flush()) {
        fehler = Satzleser::ioFehler(kopie, *file);
        ok = false;
    }
    // On disk before it replaces anything, and shared as the old file was.
    if (const int grund = ok ? AtomicFile::prepareCopy(file->handle(), ziel) : 0) {
        fehler = Satzleser::ioFehler(kopie, QString::fromLocal8Bit(std::strerror(grund)));
        ok = false;
    }
    file->close();
    // An error can surface as late as the close, so it is asked for once more before the copy may
    // replace the history.
    if (ok && file->error() != QFileDevice::NoError) {
        fehler = Satzleser::ioFehler(kopie, *file);
        ok = false;
    }
    if (!ok) {
        QFile::remove(kopie);
        return IoResult::failure(fehler);
    }
    // rename(2) replaces the history file in one step, so there is no moment
    // without a complete history file on disk.
    if (const int grund = AtomicFile::moveOver(kopie, ziel)) {
        QFile::remove(kopie);
        return IoResult::failure(Satzleser::ioFehler(m_dateiname, QString::fromLocal8Bit(std::strerror(grund))));
    }
    return IoResult::success();
}

IoResult TZiehungsArchiv::Eintragen(const TZiehung& z) {
    // A missing history file ends here as a failure; an empty one gets its first record through
    // Anhaengen.
    const auto letzte = LetzteZiehung();
    if (!letzte) return IoResult::failure(letzte.error);
    if (!letzte.value.gefunden || z.Datum > letzte.value.ziehung.Datum) return Anhaengen(z);

    return ueberKopieErsetzen(einfuegeKopie(), [&](QFile& kopie, QString* fehler) {
        bool geschrieben = false;
        bool ok = true;
        const IoResult r = lesen([&](const TZiehung& satz, int) {
            // Wednesday records before 4 June 1986 are left out of the copy, so inserting an
            // earlier draw also drops them. That day is itself a Wednesday and stays, because the
            // comparison is strict.
            if (satz.tag() < kLetzteAlteMittwochsziehung && satz.tag().dayOfWeek() == Qt::Wednesday) {
                return true;
            }
            if (!geschrieben && satz.Datum >= z.Datum) {
                geschrieben = true;
                if (!(ok = schreibeSatz(kopie, z, fehler))) return false;
            }
            // A stored record of the same date is skipped, which makes the insertion a
            // replacement: days 10, 20, 30 with a new 20 give 10, new 20, 30.
            if (satz.Datum != z.Datum) ok = schreibeSatz(kopie, satz, fehler);
            return ok;
        });
        // `r` reports on the reading only; a failed write stops the pass through `ok`, which has
        // to be checked separately.
        if (!r) {
            *fehler = r.error;
            return false;
        }
        // Reached unwritten when no kept record is as late as the new draw, for instance when the
        // last ones were dropped as old Wednesdays.
        if (ok && !geschrieben) ok = schreibeSatz(kopie, z, fehler);
        return ok;
    });
}

// Expects the new draws in date order, one per date; the merge walks both sequences once and does
// not sort.
IoResult TZiehungsArchiv::Zusammenfuehren(const QList<TZiehung>& neue) {
    if (!Vorhanden()) {
        if (const IoResult angelegt = Anlegen(); !angelegt) return angelegt;
    }
    return ueberKopieErsetzen(einfuegeKopie(), [&](QFile& kopie, QString* fehler) {
        // The merged file is built in memory and written in one go: an import
        // adds thousands of records, and a write per record costs more than
        // building it.
        QByteArray inhalt;
        const auto anfuegen = [&inhalt](const TZiehung& z) {
            const qsizetype ende = inhalt.size();
            inhalt.resize(ende + TZiehung::RecordSize);
            z.inRecord(inhalt.data() + ende);
        };
        qsizetype n = 0;
        const IoResult r = RohsaetzeLesen(m_dateiname, [&](const char* roh, int, int anzahl) {
            if (inhalt.isEmpty()) inhalt.reserve((anzahl + neue.size()) * qsizetype{TZiehung::RecordSize});
            const TZiehung satz = TZiehung::fromRecord(roh);
            // New draws up to and including this record's date go first; the stored record follows
            // only if the last of them has another date. Stored 10, 20, 30 with new 20, 25 gives
            // 10, new 20, 25, 30.
            for (; n < neue.size() && neue[n].Datum <= satz.Datum; ++n) anfuegen(neue[n]);
            if (n == 0 || neue[n - 1].Datum != satz.Datum) anfuegen(satz);
            return true;
        });
        if (!r) {
            *fehler = r.error;
            return false;
        }
        // With an empty history the pass visited no record, so nothing has been reserved yet.
        if (inhalt.isEmpty()) inhalt.reserve(neue.size() * qsizetype{TZiehung::RecordSize});
        for (; n < neue.size(); ++n) anfuegen(neue[n]);
        if (kopie.write(inhalt) != inhalt.size()) {
            *fehler = Satzleser::ioFehler(kopie.fileName(), kopie.errorString());
            return false;
        }
        return true;
    });
}

IoResult TZiehungsArchiv::Entfernen(const QDate& tag) {
    const double datum = TDateTime::fromDate(tag);
    // Without that draw nothing changes: a rewrite would only put damaged
    // records back in a cleaned form.
    bool vorhanden = false;
    // The assignment inside the condition ends the pass at the first record of that date. Dates
    // are whole days, so comparing them exactly is enough.
    const IoResult gesucht = lesen([&](const TZiehung& satz, int) { return !(vorhanden = satz.Datum == datum); });
    if (!gesucht) return gesucht;
    if (!vorhanden) return IoResult::success();
    return ueberKopieErsetzen(entfernKopie(), [&](QFile& kopie, QString* fehler) {
        bool ok = true;
        const IoResult r = lesen([&](const TZiehung& satz, int) {
            if (satz.Datum != datum) ok = schreibeSatz(kopie, satz, fehler);
            return ok;
        });
        if (!r) {
            *fehler = r.error;
            return false;
        }
        return ok;
    });
}
