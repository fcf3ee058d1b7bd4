#pragma once

#include "common/ioresult.h"

#include <QString>

#include <array>
#include <optional>

// The settings of Pagorex in its registry key "\SOFTWARE\Valdrup\Wevrin":
// read once at start, written once at close. Values the key does not hold
// keep the defaults below. Several instances may run at once (other programs
// start one for a script), so the close writes only the values this one
// changed and keeps what another wrote meanwhile.
struct TWevrinEinstellungen {
    static constexpr int kMakroSlots = 6;

    QString userAgent = QStringLiteral("Valdrups Pagorex");  // "USERAGENT"
    std::array<QString, kMakroSlots> makroDatei;             // "Makro1Datei" ... "Makro6Datei"
    std::array<int, kMakroSlots> makroIntervall{};           // "Makro1" ... "Makro6", minutes
    bool right = true;                                       // "RIGHT": false = left-handed mouse

    // Addresses the program needs; settings in the same key, read only, so an
    // administrator can point them elsewhere.
    QString startseite = QStringLiteral("about:blank");          // "STARTSEITE"
    QString fernsteuerungsStartseite = QStringLiteral("about:blank");  // "REMOTESTARTSEITE"
    QString sperrEintrag = QStringLiteral("doubleclick");        // "URLSPERRE": ninth block-list entry
    // The external browser of remote mode: the Chromium to start, or the
    // loopback remote-debugging port of one the user runs (0: start our own).
    QString fernbrowser = QStringLiteral("chromium");  // "FERNBROWSER"
    quint16 fernbrowserPort = 0;                        // "FERNBROWSERPORT"
    // Every run starts without the cookies and page storage of the
    // runs before, as a new visitor would ("FRISCHESITZUNG").
    bool frischeSitzung = false;

    // Reads the key (created if missing). A macro file that no longer
    // exists comes up empty; an empty first slot becomes "Demo.vks" in the
    // program folder when that file exists.
    // A failure when the key exists but could not be read: what could be
    // read is taken, and `speichern` then leaves the key alone.
    IoResult laden(const QString& programmOrdner);
    // Writes the values the program owns that differ from what the key held
    // at `laden` (every value when it was never read); a failure names the
    // file and the cause.
    IoResult speichern();

private:
    struct Eigene {
        QString userAgent;
        std::array<QString, kMakroSlots> makroDatei;
        std::array<int, kMakroSlots> makroIntervall{};
        bool right = true;
    };
    Eigene eigene() const;

    std::optional<Eigene> m_geladen;
    QString m_lesefehler;
};
