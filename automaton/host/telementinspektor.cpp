/*
 * Lists a page's frames, forms, fields and links for display, and turns clicks on the rows into
 * focus or script lines. fuellen builds the lists from one document; a click on a frame refills
 * them from that frame, and a click on a form narrows the field list to its members. Two pieces of
 * state carry the selection between calls: m_zustand.Rahmen for the frame and m_formular for the
 * form. feldAdresse uses m_formular to choose between form and index addressing, and
 * doppelgeklickt puts a FRAME: line in front when a frame is selected. listenGeaendert reports
 * each refill.
 */
#include "automaton/host/telementinspektor.h"

#include "automaton/script/tdokument.h"
#include "automaton/script/telementadressierung.h"
#include "automaton/script/tscriptzustand.h"
#include "automaton/script/tseitenansicht.h"
#include "automaton/script/zahltext.h"
#include "common/dialogservice.h"

#include <QHash>

#include <algorithm>

namespace {

QString zahl(int n) { return QString::number(n); }

// These tests compare exactly, so they rely on tags in upper case and types in lower case.
bool versteckt(const TElementInfo& e) { return e.tag == QLatin1String("INPUT") && e.type == QLatin1String("hidden"); }
// A button does its work when clicked; its value is only its caption.
bool knopf(const TElementInfo& e) {
    if (e.tag == QLatin1String("BUTTON")) return true;
    static const QStringList arten{QStringLiteral("submit"), QStringLiteral("button"), QStringLiteral("image"),
                                   QStringLiteral("reset")};
    return e.tag == QLatin1String("INPUT") && arten.contains(e.type);
}

bool ankreuzbar(const TElementInfo& e) {
    return e.tag == QLatin1String("INPUT") && (e.type == QLatin1String("checkbox") || e.type == QLatin1String("radio"));
}

// nummer is what the entry shows, while e.index is what index addressing uses. The two differ when
// fields are listed by their position within a form. The text has the shape "INPUT 3;name;value",
// which doppelgeklickt later takes apart at the semicolons, so the order of its parts must stay.
TElementInspektor::Eintrag feldEintrag(const TElementInfo& e, int nummer, const QString& innerHtml) {
    TElementInspektor::Eintrag eintrag{{}, e.tag, e.name, e.id, nummer, e.index};
    // A SELECT shows its option markup, so a double click can offer the options.
    QString inhalt = e.tag == QLatin1String("SELECT") ? innerHtml : e.value;
    // A hidden field holds what the page put there for this visit (a form
    // token); a line with it would fail in the next session.
    if (versteckt(e)) {
        // With the content gone and no wert set, the versteckt flag tells doppelgeklickt to leave
        // its placeholder in the line.
        inhalt.clear();
        eintrag.versteckt = true;
    }
    // What a line needs to bring a box into the state it has now.
    if (ankreuzbar(e)) eintrag.wert = e.checked ? QStringLiteral("CHECKED") : QStringLiteral("UNCHECKED");
    if (knopf(e)) eintrag.wert = QStringLiteral("CLICK");
    eintrag.text = e.tag + QLatin1Char(' ') + zahl(nummer) + QLatin1Char(';') + e.name + QLatin1Char(';') + inhalt;
    return eintrag;
}

bool istFeld(const QString& tag) {
    return tag == QLatin1String("INPUT") || tag == QLatin1String("SELECT") || tag == QLatin1String("TEXTAREA") ||
           tag == QLatin1String("BUTTON");
}

// Hidden fields after the others: they are rarely what a script fills.
void versteckteZuletzt(QList<TElementInspektor::Eintrag>& felder) {
    // The stable variant keeps the page's order within both groups. After this a row no longer
    // tells a field's place on the page; only the numbers stored in its entry do.
    std::stable_partition(felder.begin(), felder.end(),
                          [](const TElementInspektor::Eintrag& e) { return !e.versteckt; });
}

// The text between the first and the second ";" of an entry.
QString zweitesFeld(const QString& text) { return text.section(QLatin1Char(';'), 1, 1); }

// A value as an option's markup has it, without the quotes around it.
QString optionsWert(const QString& roh) {
    // Handles what follows "value=" up to the end of the tag. A quoted value ends at the next
    // quote of the same kind, so "a b" in quotes keeps its blank; an unquoted one ends at the
    // first blank, so 1 selected gives 1. If the closing quote is missing, the rest is taken.
    const QString wert = roh.trimmed();
    if (!wert.isEmpty() && (wert.front() == QLatin1Char('"') || wert.front() == QLatin1Char('\''))) {
        const qsizetype ende = wert.indexOf(wert.front(), 1);
        return ende < 0 ? wert.mid(1) : wert.mid(1, ende - 1);
    }
    const qsizetype blank = wert.indexOf(QLatin1Char(' '));
    return blank < 0 ? wert : wert.left(blank);
}

}  // namespace

TElementInspektor::TElementInspektor(TScriptZustand& zustand, TSeitenAnsicht& seite,
                                     TElementAdressierung& adressierung)
    : m_zustand(zustand), m_seite(seite), m_adressierung(adressierung) {}

const QList<TElementInspektor::Eintrag>& TElementInspektor::eintraege(Liste liste) const {
    // The enum's value is the index into m_listen, so each Liste value needs its slot there.
    return m_listen[static_cast<int>(liste)];
}

QStringList TElementInspektor::texte(Liste liste) const {
    QStringList zeilen;
    for (const Eintrag& e : eintraege(liste)) zeilen << e.text;
    return zeilen;
}

void TElementInspektor::melden() {
    // Runs after the lists are filled, so that a listener which reads them back sees the finished
    // state.
    if (listenGeaendert) listenGeaendert();
}

void TElementInspektor::seiteGeladen() {
    // A frame chosen on the previous page must not steer the lookup on the new one.
    m_zustand.Rahmen.clear();
    obenNeu();
}

void TElementInspektor::obenNeu() {
    // Drops the form selection and all four lists before asking for the document. Without a
    // document they stay empty, and the listener is still told.
    m_formular.clear();
    for (auto& liste : m_listen) liste.clear();
    if (auto dokument = m_seite.document()) fuellen(*dokument, true);
    melden();
}

// Fills forms, fields and links from one document. With mitRahmen false the frame list keeps its
// rows, so that after a click on a frame the user can still pick another one.
void TElementInspektor::fuellen(TDokument& dokument, bool mitRahmen) {
    for (Liste l : {Liste::Formulare, Liste::Felder, Liste::Links}) m_listen[static_cast<int>(l)].clear();
    if (mitRahmen) m_listen[static_cast<int>(Liste::Rahmen)].clear();
    const QList<TElementInfo> elemente = dokument.elements();
    const QStringList innerHtml = dokument.elementTexts(TElementText::InnerHtml);
    const QList<TRahmenInfo> rahmen = dokument.frames();
    const QList<TFormularInfo> formulare = dokument.forms();
    // These count the frames and forms met so far, because frames() and forms() are read by
    // position alongside the element walk. This needs both lists to be in the order of the
    // elements.
    qsizetype rahmenNummer = 0;
    qsizetype formularNummer = 0;
    for (const TElementInfo& e : elemente) {
        const int n = e.index;
        const QString& tag = e.tag;
        if (tag == QLatin1String("IFRAME") || tag == QLatin1String("FRAME")) {
            // The counter moves on even when no frame row is written, and value() gives an empty
            // entry instead of failing if the list is shorter than expected.
            const QString src = rahmen.value(rahmenNummer++).src;
            if (mitRahmen) {
                m_listen[static_cast<int>(Liste::Rahmen)].append(
                    {tag + QLatin1Char(' ') + zahl(n) + QLatin1Char(';') + e.name + QStringLiteral(";  src: ") + src,
                     tag, e.name, e.id, n, n});
            }
        } else if (tag == QLatin1String("FORM")) {
            const QString action = formulare.value(formularNummer++).action;
            m_listen[static_cast<int>(Liste::Formulare)].append(
                {QStringLiteral("FORM ") + zahl(n) + QLatin1Char(';') + e.name + QStringLiteral(";  action: ") + action,
                 tag, e.name, e.id, n, n});
        } else if (istFeld(tag)) {
            m_listen[static_cast<int>(Liste::Felder)].append(feldEintrag(e, n, innerHtml.value(n)));
        } else if (tag == QLatin1String("A")) {
            // Address and name stand together between the first two semicolons; doppelgeklickt
            // reads that part back.
            m_listen[static_cast<int>(Liste::Links)].append(
                {QStringLiteral("LINK ") + zahl(n) + QLatin1Char(';') + e.href + e.name + QLatin1Char(';'),
                 QStringLiteral("LINK"), e.name, e.id, n, n});
        }
    }
    versteckteZuletzt(m_listen[static_cast<int>(Liste::Felder)]);
}

// Gives the document the current selection refers to: the page itself when no frame is set,
// otherwise the frame found by name and, failing that, by number. Null means that there is no page
// or that the frame text fits neither way, so callers have to check.
std::unique_ptr<TDokument> TElementInspektor::auswahlDokument() {
    std::unique_ptr<TDokument> dokument = m_seite.document();
    if (!dokument || m_zustand.Rahmen.isEmpty()) return dokument;
    for (const TRahmenInfo& r : dokument->frames()) {
        if (r.name == m_zustand.Rahmen) return dokument->frameDocument(r.nummer);
    }
    int nummer = 0;
    if (ZahlText::parseInt(m_zustand.Rahmen, &nummer)) return dokument->frameDocument(nummer);
    return nullptr;
}

void TElementInspektor::geklickt(Liste liste, int zeile) {
    const QList<Eintrag>& eintraege = this->eintraege(liste);
    // The lists are refilled with the page, so a row from the view may no longer exist.
    if (zeile < 0 || zeile >= eintraege.size()) return;
    switch (liste) {
    case Liste::Rahmen: rahmenGeklickt(zeile); return;
    case Liste::Formulare: formularGeklickt(zeile); return;
    case Liste::Felder: {
        const auto [form, feld] = feldAdresse(eintraege.at(zeile));
        fokus(form, feld);
        return;
    }
    case Liste::Links: fokus(QStringLiteral("INDEX"), zahl(eintraege.at(zeile).quellIndex)); return;
    }
}

// Focuses through the same form and field pair that a double click on a field would write.
void TElementInspektor::fokus(const QString& form, const QString& feld) {
    try {
        m_adressierung.ControlSetzen(form, feld, QStringLiteral("SETFOCUS"));
    } catch (const std::exception&) {
        // The page changed under the list; the click just does nothing.
    }
}

void TElementInspektor::rahmenGeklickt(int zeile) {
    const Eintrag eintrag = eintraege(Liste::Rahmen).at(zeile);
    // A frame without a name is known by its row, so the first one becomes "0". The text is stored
    // in the shared state, where auswahlDokument looks it up again and doppelgeklickt takes it for
    // the FRAME: line.
    m_zustand.Rahmen = eintrag.name.trimmed().isEmpty() ? zahl(zeile) : eintrag.name;
    int nummer = zeile;
    ZahlText::parseInt(m_zustand.Rahmen, &nummer);
    std::unique_ptr<TDokument> oben = m_seite.document();
    std::unique_ptr<TDokument> rahmen = oben ? oben->frameDocument(nummer) : nullptr;
    if (!rahmen) {
        obenNeu();
        return;
    }
    // Forms, fields and links now come from the frame, while the frame rows stay those of the
    // page.
    fuellen(*rahmen, false);
    melden();
}

void TElementInspektor::formularGeklickt(int zeile) {
    const Eintrag eintrag = eintraege(Liste::Formulare).at(zeile);
    // An unnamed form is known by its row, which serves as its number in the search below. The
    // value stays set after this call and makes feldAdresse use form addressing for the listed
    // fields.
    m_formular = eintrag.name.trimmed().isEmpty() ? zahl(zeile) : eintrag.name;
    std::unique_ptr<TDokument> dokument = auswahlDokument();
    std::optional<TFormularInfo> gefunden;
    if (dokument) {
        const QList<TFormularInfo> formulare = dokument->forms();
        int nummer = 0;
        // A number is tried as the form's position first. With m_formular "1" the form whose
        // nummer is 1 is taken; if there is none, the loop below still accepts a form that is
        // named "1".
        if (ZahlText::parseInt(m_formular, &nummer)) {
            for (const TFormularInfo& f : formulare) {
                if (f.nummer == nummer) gefunden = f;
            }
        }
        for (const TFormularInfo& f : formulare) {
            // Testing gefunden keeps a hit by number and, among forms of the same name, the first.
            if (!gefunden && f.name == m_formular) gefunden = f;
        }
    }
    if (!gefunden) {
        // The message has to come before obenNeu, which clears the m_formular it quotes.
        DialogService::current().showMessage(QStringLiteral("Kann Formular ") + m_formular +
                                             QStringLiteral(" nicht finden"));
        obenNeu();
        return;
    }
    // The form lists its members as page-wide indexes, so the elements are hashed by index to find
    // each one directly.
    QHash<int, TElementInfo> nachIndex;
    for (const TElementInfo& e : dokument->elements()) nachIndex.insert(e.index, e);
    const QStringList innerHtml = dokument->elementTexts(TElementText::InnerHtml);
    QList<Eintrag>& felder = m_listen[static_cast<int>(Liste::Felder)];
    felder.clear();
    for (qsizetype position = 0; position < gefunden->elemente.size(); ++position) {
        const int index = gefunden->elemente.at(position);
        const auto it = nachIndex.constFind(index);
        // Skipped members still count in position. With members 4, 6 and 9, where 6 is not a
        // field, the entries are numbered 0 and 2, which is their place in the form and not their
        // row.
        if (it == nachIndex.cend() || !istFeld(it->tag)) continue;
        felder.append(feldEintrag(*it, static_cast<int>(position), innerHtml.value(index)));
    }
    versteckteZuletzt(felder);
    melden();
}

std::pair<QString, QString> TElementInspektor::feldAdresse(const Eintrag& feld) const {
    // Form addressing finds a field by its name or id only, index addressing
    // by its source index only; an entry that fits neither way is addressed
    // by index.
    if (!m_formular.isEmpty()) {
        if (!feld.name.trimmed().isEmpty()) return {m_formular, feld.name};
        if (!feld.id.trimmed().isEmpty()) return {m_formular, feld.id};
    }
    return {QStringLiteral("INDEX"), zahl(feld.quellIndex)};
}

void TElementInspektor::doppelgeklickt(Liste liste, int zeile) {
    const QList<Eintrag>& eintraege = this->eintraege(liste);
    if (zeile < 0 || zeile >= eintraege.size() || !zeilenEinfuegen) return;
    const Eintrag& eintrag = eintraege.at(zeile);
    if (liste == Liste::Links) {
        // A target with a slash is written as an address line of its own; any other link becomes a
        // click by index, such as "INDEX:INDEX,12,CLICK".
        const QString adresse = zweitesFeld(eintrag.text).trimmed();
        zeilenEinfuegen({adresse.contains(QLatin1Char('/'))
                             ? adresse
                             : QStringLiteral("INDEX:INDEX,") + zahl(eintrag.quellIndex) + QStringLiteral(",CLICK")});
        return;
    }
    if (liste != Liste::Felder) return;

    // The placeholder stays in the line wherever no usable value is found below. A wert prepared
    // by feldEintrag goes first, so buttons and boxes get their action and not their caption or
    // value.
    QString wert = QStringLiteral("[WERT]");
    if (!eintrag.wert.isEmpty()) {
        wert = eintrag.wert;
    } else if (eintrag.versteckt) {
        // left for the user to replace: the page's own value would be stale
    } else if (eintrag.art == QLatin1String("TEXTAREA")) {
        // A script line cannot hold a line break.
        const QString text = eintrag.text.section(QLatin1Char(';'), 2);
        if (!text.contains(QLatin1Char('\n'))) wert = text;
    } else if (eintrag.art == QLatin1String("INPUT")) {
        // Taking everything from the third part on keeps semicolons inside the value itself.
        wert = eintrag.text.section(QLatin1Char(';'), 2);
    } else if (eintrag.art == QLatin1String("SELECT")) {
        const std::optional<QString> gewaehlt =
            auswaehlen ? auswaehlen(optionen(eintrag.text.section(QLatin1Char(';'), 2))) : std::nullopt;
        // Each choice is text, tab, value, and the part after the tab goes into the line. If
        // nothing is chosen, the line is still written, with nothing after its last comma.
        wert = gewaehlt ? gewaehlt->section(QLatin1Char('\t'), 1) : QString();
    }
    QStringList zeilen;
    // The frame line goes first because the address that follows applies within that frame.
    if (!m_zustand.Rahmen.isEmpty()) zeilen << QStringLiteral("FRAME:") + m_zustand.Rahmen;
    const auto [form, feld] = feldAdresse(eintrag);
    // feldAdresse returns "INDEX" as the mark for index addressing. The results look like
    // "FORM:login,user,abc" or "INDEX:INDEX,7,CLICK".
    zeilen << (form == QLatin1String("INDEX") ? QStringLiteral("INDEX:INDEX,") : QStringLiteral("FORM:") + form +
                                                                                     QLatin1Char(','))  +
                  feld + QLatin1Char(',') + wert;
    zeilenEinfuegen(zeilen);
}

// Scans the markup for "value" from the first option on and returns one "text, tab, value" line
// per hit. An option with value="2" and the text Two gives "Two", a tab and "2". Markup without an
// option gives an empty list.
QStringList TElementInspektor::optionen(const QString& markup) {
    QStringList zeilen;
    qsizetype stelle = markup.indexOf(QLatin1String("<option"), 0, Qt::CaseInsensitive);
    if (stelle < 0) return zeilen;
    while ((stelle = markup.indexOf(QLatin1String("value"), stelle, Qt::CaseInsensitive)) >= 0) {
        const qsizetype textAnfang = markup.indexOf(QLatin1Char('>'), stelle);
        if (textAnfang < 0) break;
        const qsizetype textEnde = markup.indexOf(QLatin1Char('<'), textAnfang);
        // The text runs to the next tag, or to the end of the markup if no tag follows; mid takes
        // -1 as "the rest".
        const QString text = markup.mid(textAnfang + 1, textEnde < 0 ? -1 : textEnde - textAnfang - 1);
        // The 6 skips "value" and its equals sign; what remains up to the end of the tag goes to
        // optionsWert.
        const QString roh = markup.mid(stelle + 6, textAnfang - stelle - 6);
        zeilen << text + QLatin1Char('\t') + optionsWert(roh);
        // Going on from the end of the tag makes sure that the search advances with each round.
        stelle = textAnfang;
    }
    return zeilen;
}

QStringList TElementInspektor::alleElemente(TDokument& dokument) {
    const QList<TElementInfo> elemente = dokument.elements();
    const QStringList innerHtml = dokument.elementTexts(TElementText::InnerHtml);
    const QStringList innerText = dokument.elementTexts(TElementText::InnerText);
    QStringList zeilen;
    for (const TElementInfo& e : elemente) {
        const QString anfang = e.tag + QLatin1Char(';') + zahl(e.index) + QLatin1Char(';');
        const QString html = innerHtml.value(e.index);
        const QString text = innerText.value(e.index);
        // The test is for null, not for empty: an element whose inner markup is an empty string
        // still gets the long form, and only one without markup and text falls back to its id.
        if (!html.isNull()) zeilen << anfang + html + QLatin1Char(';') + e.name + QLatin1Char(';');
        else if (!text.isNull()) zeilen << anfang + text + QLatin1Char(';') + e.name + QLatin1Char(';');
        else zeilen << anfang + e.id;
    }
    return zeilen;
}
