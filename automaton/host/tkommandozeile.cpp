/*
 * Turns the argument list into a TKommandozeile. nurArgumente() takes the first argument as a
 * start mode or, when none fits, reads the arguments as plain variables; auswerten() then fills an
 * empty TEXT2 from the environment. That value is there only if umgebungUebernehmen() ran before.
 */
#include "automaton/host/tkommandozeile.h"

#include "automaton/script/zahltext.h"
#include "common/handoffenvironment.h"

#include <QFileInfo>

#include <cstdlib>
#include <cstring>

namespace {

// A number argument in the user's locale; anything else counts as 0.
std::optional<double> zahl(const QStringList& argumente, int stelle) {
    // A missing argument and an unreadable one differ: the first gives nullopt and leaves the
    // variable alone, the second sets it to 0.
    if (stelle >= argumente.size()) return std::nullopt;
    double wert = 0;
    if (!ZahlText::parse(argumente.at(stelle), &wert)) wert = 0;
    return wert;
}

std::optional<QString> text(const QStringList& argumente, int stelle) {
    if (stelle >= argumente.size()) return std::nullopt;
    return argumente.at(stelle);
}

// ZAHL1, TEXT1, ZAHL2, TEXT2 from the arguments from `erste` on.
void skriptWerte(TKommandozeile& k, const QStringList& a, int erste) {
    k.zahl1 = zahl(a, erste);
    k.text1 = text(a, erste + 1);
    k.zahl2 = zahl(a, erste + 2);
    k.text2 = text(a, erste + 3);
}

std::optional<QString>& uebernommenerText2() {
    static std::optional<QString> wert;
    return wert;
}

}  // namespace

void TKommandozeile::umgebungUebernehmen() {
    const char* name = HandoffEnvironment::Text2Variable;
    // A later call without the variable thereby drops the value an earlier call kept.
    uebernommenerText2().reset();
    if (!qEnvironmentVariableIsSet(name)) return;
    // The copy has to come before the wipe below, which overwrites the same bytes in place.
    uebernommenerText2() = qEnvironmentVariable(name);
    // The bytes of the process's first environment stay readable in
    // /proc/<pid>/environ after the variable is removed; they go too.
    if (char* wert = std::getenv(name)) std::memset(wert, 0, std::strlen(wert));
    qunsetenv(name);
}

TKommandozeile TKommandozeile::auswerten(const QStringList& argumente, const QString& programmOrdner) {
    return auswerten(argumente, programmOrdner, uebernommenerText2());
}

TKommandozeile TKommandozeile::auswerten(const QStringList& argumente, const QString& programmOrdner,
                                         const std::optional<QString>& text2Umgebung) {
    TKommandozeile k = nurArgumente(argumente, programmOrdner);
    const bool liestVariablen = k.art == Art::Skript || k.art == Art::Keine;
    // An absent TEXT2 and an empty one count the same here; a non-empty argument wins over the
    // environment.
    if (liestVariablen && text2Umgebung && k.text2.value_or(QString()).isEmpty()) k.text2 = text2Umgebung;
    return k;
}

TKommandozeile TKommandozeile::nurArgumente(const QStringList& a, const QString& programmOrdner) {
    TKommandozeile k;
    k.startseite = a.size() < 2;
    if (a.isEmpty()) return k;

    const QString erstes = a.first();
    // Each mode also needs its files. If they are missing, the last branch applies and the word
    // itself becomes a variable: START with a path that does not exist gives TEXT1 = "START".
    if (erstes == QLatin1String("merovant") && QFileInfo(programmOrdner + QStringLiteral("merovant5.exe")).exists() &&
        QFileInfo(programmOrdner + QStringLiteral("Merovant_demo.vks")).isFile()) {
        k.art = Art::Merovant;
        k.skript = programmOrdner + QStringLiteral("Merovant_demo.vks");
    } else if (erstes == QLatin1String("/AUTOMAT")) {
        k.art = Art::Automat;
    } else if (erstes == QLatin1String("START") && a.size() > 1 && QFileInfo(a.at(1)).isFile()) {
        k.art = Art::Skript;
        k.skript = a.at(1);
        skriptWerte(k, a, 2);
    } else if (erstes.contains(QLatin1String(".VKS")) && QFileInfo(erstes).isFile()) {
        k.art = Art::Skript;
        k.skript = erstes;
        skriptWerte(k, a, 1);
    } else {
        // Here the text comes before the number, while skriptWerte() reads the number first: "abc
        // 5" gives TEXT1 = "abc" and ZAHL1 = 5.
        k.text1 = text(a, 0);
        k.zahl1 = zahl(a, 1);
        k.text2 = text(a, 2);
        k.zahl2 = zahl(a, 3);
    }
    return k;
}
