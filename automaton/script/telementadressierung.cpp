#include "automaton/script/telementadressierung.h"

#include "automaton/script/tlaufdialoge.h"

#include "automaton/script/textschnitt.h"
#include "automaton/script/skriptschlange.h"
#include "automaton/script/teditoransicht.h"
#include "automaton/script/tfernmodus.h"
#include "automaton/script/tseitenansicht.h"
#include "automaton/script/tstatusansicht.h"
#include "automaton/script/tickfehler.h"
#include "automaton/script/tplatzhalterzeile.h"
#include "automaton/script/tscriptzustand.h"
#include "automaton/script/zahltext.h"
#include "common/clipboard.h"
#include "common/dialogservice.h"

#include <QEventLoop>
#include <QHash>
#include <QScopeGuard>
#include <QTimer>

namespace {

const QString kAuswahl = QStringLiteral("AUSWAHL:");

// The page needs a moment between focusing a file input, filling the
// clipboard and pasting.
constexpr int kDateifeldPauseMs = 10;

// Waits while the window goes on processing events; a tick cannot start
// meanwhile (the interpreter is busy).
void warte(int ms) {
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

// Shows the data view for the duration of a call and then restores it.
class DatenansichtSichtbar {
public:
    explicit DatenansichtSichtbar(TEditorAnsicht& editor) : m_editor(editor), m_vorher(editor.isDataViewVisible()) {
        if (!m_vorher) m_editor.setDataViewVisible(true);
    }
    ~DatenansichtSichtbar() {
        if (!m_vorher) m_editor.setDataViewVisible(false);
    }
    DatenansichtSichtbar(const DatenansichtSichtbar&) = delete;
    DatenansichtSichtbar& operator=(const DatenansichtSichtbar&) = delete;

private:
    TEditorAnsicht& m_editor;
    bool m_vorher;
};

}  // namespace

TElementAdressierung::TElementAdressierung(TScriptZustand& zustand, TSeitenAnsicht& seite, TFernmodus& fernmodus,
                                           TEditorAnsicht& editor, TStatusAnsicht& status)
    : m_zustand(zustand), m_seite(seite), m_fernmodus(fernmodus), m_editor(editor), m_status(status) {}

TSeitenAnsicht& TElementAdressierung::seite() {
    return aktiveSeite(m_zustand.Fernsteuerung, m_seite, m_fernmodus);
}

void TElementAdressierung::befehlFormular(const QString& zeile) {
    const qsizetype doppelpunkt = zeile.indexOf(QLatin1Char(':'));
    const QString rest = zeile.mid(doppelpunkt + 1);
    const qsizetype komma1 = rest.indexOf(QLatin1Char(','));
    const qsizetype komma2 = komma1 < 0 ? -1 : rest.indexOf(QLatin1Char(','), komma1 + 1);
    if (komma2 < 0) {
        throw TickFehler(QStringLiteral("Formular, Feld und Wert erwartet: ") + zeile);
    }
    const qsizetype wertAnfang = doppelpunkt + 1 + komma2 + 1;
    m_wertAusSkript = !m_dateinameGueltig || m_dateinameGueltig(wertAnfang);
    const auto zuruecksetzen = qScopeGuard([this] { m_wertAusSkript = true; });
    ControlSetzen(rest.left(komma1), rest.mid(komma1 + 1, komma2 - komma1 - 1), rest.mid(komma2 + 1));
    if (!m_laufGueltig || m_laufGueltig()) m_editor.skriptschlange().removeLine(0);
}

std::unique_ptr<TDokument> TElementAdressierung::dokumentWaehlen() {
    std::unique_ptr<TDokument> dokument = seite().document();
    if (!dokument) throw TickFehler(QStringLiteral("kein Dokument geladen"));
    const QString& rahmen = m_zustand.Rahmen;
    if (rahmen.isEmpty()) return dokument;

    std::unique_ptr<TDokument> rahmenDokument;
    for (const TRahmenInfo& info : dokument->frames()) {
        if (info.name == rahmen) {
            rahmenDokument = dokument->frameDocument(info.nummer);
            break;
        }
    }
    int nummer = 0;
    if (!rahmenDokument && ZahlText::parseInt(rahmen, &nummer)) {
        rahmenDokument = dokument->frameDocument(nummer);
    }
    if (!rahmenDokument) throw TickFehler(QStringLiteral("Rahmen nicht gefunden: ") + rahmen);
    return rahmenDokument;
}

std::optional<TFormularInfo> TElementAdressierung::formularFinden(TDokument& dokument,
                                                                  const QString& form) {
    const QList<TFormularInfo> formulare = dokument.forms();
    int nummer = 0;
    const bool istNummer = ZahlText::parseInt(form, &nummer);
    for (const TFormularInfo& formular : formulare) {
        if (istNummer ? formular.nummer == nummer : formular.name == form) return formular;
    }
    // Many applications give their forms an id and no name; the id counts
    // only where no form carries the text as its name.
    if (istNummer) return std::nullopt;
    for (const TFormularInfo& formular : formulare) {
        if (formular.id == form) return formular;
    }
    return std::nullopt;
}

void TElementAdressierung::ControlSetzen(const QString& form, const QString& feld, const QString& wert) {
    const DatenansichtSichtbar datenansicht(m_editor);
    if (!seite().hasDocument()) return;
    std::unique_ptr<TDokument> dokument = dokumentWaehlen();

    if (form != QLatin1String("INDEX")) {
        const std::optional<TFormularInfo> formular = formularFinden(*dokument, form);
        if (!formular) {
            const QString meldung = QStringLiteral("Kann Formular ") + form + QStringLiteral(" nicht finden");
            if (m_dialoge) m_dialoge->meldung(meldung);
            else DialogService::current().showMessage(meldung);
            throw TickFehler(meldung);
        }
        if (wert.toUpper() == QLatin1String("SUBMIT")) {
            // Submitting is the whole action: the page is about to go, and no
            // field named like the action word is changed.
            if (dokument->submitForm(formular->nummer)) eingabeAbwarten();
            return;
        }
        // An empty field name would match every element without a name or id.
        if (feld.isEmpty()) return;
        QHash<int, TElementInfo> nachIndex;
        for (const TElementInfo& element : dokument->elements()) nachIndex.insert(element.index, element);
        bool gefunden = false;
        for (const int index : formular->elemente) {
            const auto it = nachIndex.constFind(index);
            if (it == nachIndex.cend()) continue;
            if (it->name != feld && it->id != feld) continue;
            gefunden = true;
            aktion(*dokument, *it, wert, false);  // errors on single elements are ignored
        }
        // The run goes on, but a misspelt field must not pass unnoticed.
        if (!gefunden) m_status.setStatusPanel(feldFehlt(form, feld));
        return;
    }

    int index = 0;
    std::optional<TElementInfo> element;
    if (ZahlText::parseInt(feld, &index)) element = dokument->element(index);
    if (!element || !aktion(*dokument, *element, wert, true)) {
        m_status.setStatusPanel(QStringLiteral("Fehler Script: Index => ") + feld + QStringLiteral(" => ") + wert);
    }
}

bool TElementAdressierung::aktion(TDokument& dokument, const TElementInfo& element, const QString& wert,
                                  bool indexAdressierung) {
    const int i = element.index;
    const QString wort = skriptTrim(wert).toUpper();
    if (wort == QLatin1String("INNERTEXT") || wort == QLatin1String("OUTERTEXT")) {
        const std::optional<QString> text = dokument.elementText(
            i, wort == QLatin1String("INNERTEXT") ? TElementText::InnerText : TElementText::OuterText);
        if (!text) return false;
        m_zustand.Abfrageergebnis = *text;
        return true;
    }
    if (wort == QLatin1String("ONCHANGE")) return dokument.fireChange(i);
    if (wort == QLatin1String("CHECKED")) {
        // Ticks a check box or radio button, as a user would.
        return dokument.setChecked(i, true) && dokument.fireChange(i);
    }
    if (wort == QLatin1String("UNCHECKED")) return dokument.setChecked(i, false) && dokument.fireChange(i);
    // An option by the text the user sees; its value is often a database id.
    if (wert.startsWith(kAuswahl, Qt::CaseInsensitive)) {
        return dokument.selectOptionByText(i, wert.mid(kAuswahl.size())) && dokument.fireChange(i);
    }
    if (wort == QLatin1String("SETFOCUS")) {
        // The element's focus is worth nothing while the keyboard focus is
        // elsewhere in the window (the editor, after F4).
        seite().focusView();
        return dokument.setFocus(i);
    }
    if (wert.toUpper() == QLatin1String("CLICK")) {
        if (!dokument.click(i)) return false;
        eingabeAbwarten();
        return true;
    }
    if (element.type == QLatin1String("file")) {
        dateiFeld(dokument, element, wert, indexAdressierung);
        return true;
    }
    return dokument.setValue(i, wert) && dokument.fireChange(i);
}

QString TElementAdressierung::feldFehlt(const QString& form, const QString& feld) {
    return QStringLiteral("Fehler Script: Feld ") + feld + QStringLiteral(" nicht in Formular ") + form;
}

void TElementAdressierung::eingabeAbwarten() {
    // A click or a submit that starts a load is announced by the page only
    // once it has handled it; with READYON the next line runs on the new page.
    if (m_zustand.Bereit) seite().settleInput();
}

// A page cannot set a file input's value; the path is typed in through the
// clipboard instead.
void TElementAdressierung::dateiFeld(TDokument& dokument, const TElementInfo& element, const QString& wert,
                                     bool indexAdressierung) {
    if (!m_wertAusSkript) throw TickFehler(TPlatzhalterZeile::ordnerFehler(wert));
    dokument.setFocus(element.index);
    if (indexAdressierung) seite().cutSelection();
    warte(kDateifeldPauseMs);
    Clipboard::current().setText(wert);
    warte(kDateifeldPauseMs);
    seite().pasteClipboard();
}

int TElementAdressierung::SucheIndex(const QString& text) {
    m_editor.setDataViewText(QString());
    std::unique_ptr<TDokument> dokument = seite().document();
    if (!dokument) throw TickFehler(QStringLiteral("kein Dokument geladen"));
    const QStringList texte = dokument->elementTexts(TElementText::OuterText);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        // An element whose text cannot be read is skipped.
        if (!texte.at(i).isNull() && texte.at(i) == text) return static_cast<int>(i);
    }
    return 0;
}
