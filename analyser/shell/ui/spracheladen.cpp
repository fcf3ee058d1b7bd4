#include "analyser/shell/ui/spracheladen.h"

#include "analyser/texte/bezeichnungen.h"
#include "analyser/shell/ui/accessiblenames.h"
#include "analyser/shell/ui/fensterliste.h"
#include "analyser/shell/ui/komponenten.h"
#include "analyser/texte/meldung.h"
#include "common/programdirectory.h"
#include "common/textfile.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QWidget>

namespace {

// A file that is missing or cannot be read counts as absent.
std::optional<QStringList> lesen(const QString& pfad) {
    if (!QFileInfo(pfad).isFile()) return std::nullopt;
    auto zeilen = TextFile::readLines(pfad);
    if (!zeilen) return std::nullopt;
    return zeilen.value;
}

void textSetzen(Komponente& k, const TBezeichnungen& basis, const TUebersetzung* uebersetzung,
                int eintrag) {
    // Where a translation file is too short, the component gets its design
    // texts from the base file rather than keeping another language's.
    QString caption = basis.caption(eintrag);
    QString hint = basis.hint(eintrag);
    if (uebersetzung) {
        caption = uebersetzung->caption(eintrag).value_or(caption);
        hint = uebersetzung->hint(eintrag).value_or(hint);
    } else if (k.hatZeichensatz()) {
        if (const auto nummer = basis.zeichensatzNummer(eintrag)) k.setZeichensatz(*nummer);
    }
    if (k.hatCaption()) k.setCaption(caption);
    k.setHint(hint);
}

QWidget* findeFenster(const QList<QWidget*>& fenster, const QString& name) {
    for (QWidget* f : fenster) {
        if (f->objectName() == name) return f;
    }
    return nullptr;
}

void radioItemsSetzen(QWidget* gruppe, const QStringList& zeilen) {
    // The selected item stays; items the file has no line for keep their text.
    const QList<QWidget*> items = Komponenten::radioItems(gruppe);
    for (qsizetype i = 0; i < items.size() && i < zeilen.size(); ++i) {
        auto* knopf = static_cast<QAbstractButton*>(items.at(i));
        knopf->setText(zeilen.at(i));
        knopf->setAccessibleName(Komponenten::ohneAmpersand(zeilen.at(i)).trimmed());
    }
}

}  // namespace

const QList<TRadioZiel>& Radioziele() {
    static const QList<TRadioZiel> ziele = {
        {QStringLiteral("Radio1"), QStringLiteral("Form1"), {QStringLiteral("RadioGroup1")}},
        {QStringLiteral("Radio2"), QStringLiteral("Form1"), {QStringLiteral("RadioGroup2")}},
        {QStringLiteral("Radio3"), QStringLiteral("Form1"),
         {QStringLiteral("RadioGroup3"), QStringLiteral("RadioGroup4")}},
    };
    return ziele;
}

namespace {

// The language last applied to the analyser's windows, for windows that are
// created later.
struct Gewaehlt {
    QString basisdatei;
    QString code;
};
Gewaehlt& zuletzt() {
    static Gewaehlt g;
    return g;
}

// Captions and hints of the windows, and the radio items of the groups in
// them; nothing happens without a base file. The walk of a window made
// later starts at that window's first entry instead of the file's.
TSprachErgebnis fensterAnwenden(const QString& basisdatei, const QString& code,
                                const QList<QWidget*>& fenster, bool spaetesFenster) {
    TSprachErgebnis ergebnis;
    const auto basisZeilen = lesen(basisdatei);
    if (!basisZeilen) return ergebnis;
    ergebnis.basisGelesen = true;

    const TBezeichnungen basis(*basisZeilen);
    std::optional<TUebersetzung> uebersetzung;
    if (const auto zeilen = lesen(basisdatei + QLatin1Char('.') + code)) uebersetzung.emplace(*zeilen);
    ergebnis.uebersetzt = uebersetzung.has_value();

    const int start = spaetesFenster && !fenster.isEmpty()
                          ? TEintragssuche::ersterEintrag(basis, fenster.first()->objectName())
                          : 0;
    TEintragssuche suche(basis, start);
    for (QWidget* f : fenster) {
        for (Komponente& k : Komponenten::durchlaufen(f)) {
            const auto eintrag = suche.finde(k.fenster(), k.name());
            if (!eintrag) {
                ergebnis.nichtGefunden.append(k.fenster() + QLatin1Char('/') + k.name());
                continue;
            }
            textSetzen(k, basis, uebersetzung ? &*uebersetzung : nullptr, *eintrag);
            ++ergebnis.gesetzt;
        }
    }

    const QString land = QFileInfo(basisdatei).absolutePath() + QLatin1Char('/');
    for (const TRadioZiel& ziel : Radioziele()) {
        QWidget* f = findeFenster(fenster, ziel.fenster);
        if (spaetesFenster && !f) continue;
        const auto zeilen = lesen(land + ziel.datei + QStringLiteral(".txt.") + code);
        if (!zeilen) continue;
        ergebnis.radioDateien.append(ziel.datei);
        if (!f) continue;
        for (const QString& name : ziel.gruppen) {
            if (auto* gruppe = f->findChild<QWidget*>(name)) radioItemsSetzen(gruppe, *zeilen);
        }
    }
    // Names are made of the texts just set: the tip rows', the pages'.
    for (QWidget* f : fenster) AccessibleNames::update(f);
    return ergebnis;
}

}  // namespace

TSprachErgebnis SpracheLaden(const QString& basisdatei, const QString& code,
                             const QList<QWidget*>& fenster, TMeldungen& meldungen) {
    TSprachErgebnis ergebnis = fensterAnwenden(basisdatei, code, fenster, false);
    if (!ergebnis.basisGelesen) return ergebnis;
    const QString land = QFileInfo(basisdatei).absolutePath() + QLatin1Char('/');
    if (const auto zeilen = lesen(land + QStringLiteral("meldungen.txt.") + code)) {
        meldungen.laden(*zeilen);
        ergebnis.meldungenGeladen = true;
    }
    return ergebnis;
}

TSprachErgebnis FensterUebersetzen(const QString& basisdatei, const QString& code, QWidget* fenster) {
    if (!fenster) return {};
    return fensterAnwenden(basisdatei, code, {fenster}, true);
}

void SpracheNachziehen(QWidget* fenster) {
    if (zuletzt().code.isEmpty()) return;
    FensterUebersetzen(zuletzt().basisdatei, zuletzt().code, fenster);
}

TSprachErgebnis SpracheLaden(const QString& basisdatei, const QString& code) {
    const TSprachErgebnis ergebnis =
        SpracheLaden(basisdatei, code, Fensterliste::anwendung().fenster(), Meldungstabelle());
    if (ergebnis.basisGelesen) zuletzt() = {basisdatei, code};
    return ergebnis;
}

QString Basisdatei() {
    return resourcePath("TIRELO7_HOME", QStringLiteral("land/bezeich.txt"));
}
