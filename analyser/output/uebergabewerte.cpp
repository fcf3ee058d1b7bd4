/*
 * Loads and saves the hand-off values under one registry key. The table kWerte ties each stored
 * name to its member and drives both directions; text2 alone is opened by SecretStore after
 * reading and protected before writing.
 */
#include "analyser/output/uebergabewerte.h"

#include "common/registrykey.h"
#include "common/secretstore.h"

namespace UebergabeWerte {

namespace {

RegistryKey schluessel() {
    return RegistryKey(QString::fromLatin1(Organisation), QString::fromLatin1(Anwendung),
                       QString::fromLatin1(Unterschluessel));
}

// A further plain value needs only a line here to be both read and written.
const struct {
    const char* name;
    QString TUebergabeWerte::*feld;
} kWerte[] = {
    {"Tirelo7Script", &TUebergabeWerte::skriptvorlage}, {"Tirelo7Zahl1", &TUebergabeWerte::zahl1},
    {"Tirelo7Text1", &TUebergabeWerte::text1},          {"Tirelo7Zahl2", &TUebergabeWerte::zahl2},
    {"Tirelo7Text2", &TUebergabeWerte::text2},
};

bool istPasswort(QString TUebergabeWerte::*feld) { return feld == &TUebergabeWerte::text2; }

}  // namespace

TUebergabeWerte lesen(QString* fehler) {
    const RegistryKey key = schluessel();
    TUebergabeWerte w;
    // Read but not in the table, so schreiben() leaves the stored folder alone.
    w.pagorexOrdner = key.readString(QStringLiteral("Path")).value;
    for (const auto& wert : kWerte) w.*wert.feld = key.readString(QString::fromLatin1(wert.name)).value;
    // The loop has put the stored form into text2; it is opened here and replaced, so callers get
    // the password itself.
    const IoValue<QString> passwort = SecretStore::reveal(w.text2);
    w.text2 = passwort.value;
    if (!passwort && fehler) *fehler = passwort.error;
    return w;
}

IoResult schreiben(const TUebergabeWerte& werte) {
    // Protected before the loop, so the outcome is known when the password's turn comes. If it
    // failed, neither branch below applies to that entry and the stored one stays.
    const IoValue<QString> geschuetzt = SecretStore::protect(werte.text2);
    RegistryKey key = schluessel();
    for (const auto& wert : kWerte) {
        if (!istPasswort(wert.feld)) {
            key.writeString(QString::fromLatin1(wert.name), werte.*wert.feld);
        } else if (geschuetzt) {
            key.writeString(QString::fromLatin1(wert.name), geschuetzt.value);
        }
    }
    // Single writes are not checked; sync() tells whether they arrived. Its failure is reported
    // ahead of a failed protection, which leaves the other values saved.
    if (!key.sync()) {
        return IoResult::failure(
            QStringLiteral("Die Einstellungen \"%1\" können nicht geschrieben werden").arg(key.fileName()));
    }
    if (!geschuetzt) return IoResult::failure(geschuetzt.error);
    return IoResult::success();
}

}  // namespace UebergabeWerte
