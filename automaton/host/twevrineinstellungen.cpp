/*
 * Reads the settings from the registry key into the struct's fields and later writes back only
 * what differs. laden fills the fields and then takes a snapshot of the values this program owns;
 * speichern compares each of them with that snapshot and renews it once the key is synced. A read
 * error kept by laden blocks the later write. Start pages, block entry, browser, port and session
 * choice are read but not written.
 */
#include "automaton/host/twevrineinstellungen.h"

#include "common/registrykey.h"

#include <QFileInfo>

#include <algorithm>

namespace {
// Slots count from 0 but the stored names from 1: slot 0 is "Makro1Datei".
QString dateiName(int slot) { return QStringLiteral("Makro%1Datei").arg(slot + 1); }
QString intervallName(int slot) { return QStringLiteral("Makro%1").arg(slot + 1); }

// A failed read leaves `ziel` as it was, so the struct's default survives.
void leseText(const RegistryKey& key, const QString& name, QString& ziel) {
    const auto wert = key.readString(name);
    if (wert.ok()) ziel = wert.value;
}
}  // namespace

TWevrinEinstellungen::Eigene TWevrinEinstellungen::eigene() const {
    return {userAgent, makroDatei, makroIntervall, right};
}

IoResult TWevrinEinstellungen::laden(const QString& programmOrdner) {
    RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
    m_lesefehler = key.readError();
    leseText(key, QStringLiteral("USERAGENT"), userAgent);
    std::array<QString, kMakroSlots> gespeichert;
    for (int slot = 0; slot < kMakroSlots; ++slot) {
        const auto datei = key.readString(dateiName(slot));
        if (datei.ok()) gespeichert[slot] = datei.value;
        // A path whose file is gone comes up empty, while `gespeichert` keeps the stored text for
        // the snapshot.
        makroDatei[slot] = datei.ok() && QFileInfo(datei.value).isFile() ? datei.value : QString();
        const auto intervall = key.readInteger(intervallName(slot));
        if (intervall.ok()) makroIntervall[slot] = intervall.value;
    }
    const auto rechts = key.readBool(QStringLiteral("RIGHT"));
    if (rechts.ok()) right = rechts.value;
    leseText(key, QStringLiteral("STARTSEITE"), startseite);
    leseText(key, QStringLiteral("REMOTESTARTSEITE"), fernsteuerungsStartseite);
    leseText(key, QStringLiteral("URLSPERRE"), sperrEintrag);
    leseText(key, QStringLiteral("FERNBROWSER"), fernbrowser);
    const auto port = key.readInteger(QStringLiteral("FERNBROWSERPORT"));
    // The range check comes before the cast to 16 bits, which would turn 65537 into port 1.
    if (port.ok() && port.value > 0 && port.value <= 0xFFFF) fernbrowserPort = static_cast<quint16>(port.value);
    const auto frisch = key.readBool(QStringLiteral("FRISCHESITZUNG"));
    if (frisch.ok()) frischeSitzung = frisch.value;

    // Measured against the stored names, a file dropped at start is a change
    // and is written back as empty.
    m_geladen = eigene();
    m_geladen->makroDatei = gespeichert;

    const QString demo = programmOrdner + QStringLiteral("Demo.vks");
    // Set after the snapshot, so the demo path counts as a change and speichern stores it.
    if (makroDatei[0].isEmpty() && QFileInfo(demo).isFile()) makroDatei[0] = demo;
    return m_lesefehler.isEmpty() ? IoResult::success() : IoResult::failure(m_lesefehler);
}

IoResult TWevrinEinstellungen::speichern() {
    // What was not read must not be replaced by the defaults.
    if (!m_lesefehler.isEmpty()) return IoResult::failure(m_lesefehler);
    RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
    const Eigene jetzt = eigene();
    // The member pointer lets one test serve fields of different types; without a snapshot each
    // counts as changed.
    const auto geaendert = [&](auto Eigene::*wert) { return !m_geladen || jetzt.*wert != (*m_geladen).*wert; };
    if (geaendert(&Eigene::userAgent)) key.writeString(QStringLiteral("USERAGENT"), userAgent);
    for (int slot = 0; slot < kMakroSlots; ++slot) {
        if (!m_geladen || makroDatei[slot] != m_geladen->makroDatei[slot]) {
            key.writeString(dateiName(slot), makroDatei[slot]);
        }
        if (!m_geladen || makroIntervall[slot] != m_geladen->makroIntervall[slot]) {
            // The key has always held the interval as a 16-bit value.
            key.writeInteger(intervallName(slot), std::clamp(makroIntervall[slot], 0, 0xFFFF));
        }
    }
    if (geaendert(&Eigene::right)) key.writeBool(QStringLiteral("RIGHT"), right);
    if (!key.sync()) return IoResult::failure(key.writeError());
    // Renewed only after a successful sync, so a failed save leaves the same differences for the
    // next call.
    m_geladen = jetzt;
    return IoResult::success();
}
