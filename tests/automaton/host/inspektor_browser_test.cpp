// The element inspector on the real browser engine: the lists after a page
// load in design mode, what clicking and double-clicking their entries does,
// and a script built from them run back on a fresh page.
#include "automaton/host/telementinspektor.h"
#include "automaton/host/tpagorexkern.h"
#include "automaton/host/ui/seitenbruecke.h"
#include "automaton/host/ui/tbrowserseite.h"
#include "automaton/script/tscriptinterpreter.h"
#include "common/textfile.h"
#include "tests/automaton/host/hostfixture.h"

#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWebEngineView>

// Google Test finds PrintTo through the namespace of the argument's type. QString lives in the
// global one, so this has to stand outside the unnamed namespace below.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using Liste = TElementInspektor::Liste;

// The numbers expected in the tests are positions in document order, counted from html as 0: head
// 1, title 2, body 3, iframe 4, first form 5, its inputs 6 to 9, select 10, options 11 and 12,
// second form 13, its input 14, links 15 and 16. An element added or moved here shifts the later
// ones.
const char* const kSeite =
    "<!DOCTYPE html><html><head><title>Inspektor</title></head><body>"
    "<iframe name=\"innen\" src=\"innen.html\"></iframe>"
    "<form name=\"anmeldung\" action=\"ziel.html\">"
    "<input name=\"benutzer\" value=\"anna\">"
    "<input type=\"password\" name=\"kennwort\" value=\"geheim\">"
    "<input type=\"checkbox\" name=\"agb\" value=\"ja\">"
    "<input type=\"radio\" name=\"farbe\" value=\"rot\">"
    "<select name=\"zahl\"><option value=\"1\">Eins</option><option value='2'>Zwei</option></select>"
    "</form>"
    "<form action=\"suche.html\"><input id=\"sucheingabe\" value=\"frei\"></form>"
    "<a href=\"ziel.html\">Weiter</a>"
    "<a name=\"anker\" onclick=\"document.title='geklickt'\">Anker</a>"
    "</body></html>";

// The parser adds the missing head, so the count is html 0, head 1, body 2, form 3, input 4, link
// 5.
const char* const kRahmen =
    "<html><body><form name=\"innenform\" action=\"x.html\"><input name=\"feld\" value=\"drin\"></form>"
    "<a href=\"ziel.html\">Z</a></body></html>";

// The options as the engine writes them back: double quotes throughout, although the page has
// single quotes around the 2.
const QString kOptionen = QStringLiteral("<option value=\"1\">Eins</option><option value=\"2\">Zwei</option>");

// Each test starts with the window open in design mode, the inspector page loaded and its inner
// frame readable.
class InspektorTest : public HostTest {
protected:
    InspektorTest() {
        server.page(QStringLiteral("inspektor.html"), QString::fromUtf8(kSeite));
        server.page(QStringLiteral("innen.html"), QString::fromUtf8(kRahmen));
        server.page(QStringLiteral("ziel.html"), QStringLiteral("<html><body><p>Ziel</p></body></html>"));
    }
    void SetUp() override {
        start();
        // Design mode has to be on before the load, because it is the load that fills the lists,
        // and outside design mode it leaves them alone.
        form->zustand().Entwurf = true;
        laden(server.url(QStringLiteral("inspektor.html")));
        // The end of the page load is not taken as proof that the frame can be read. Its document
        // may still be null or empty, so the wait is for text that only the frame's own page
        // contains.
        ASSERT_TRUE(warteBis([this] {
            auto rahmen = form->document()->frameDocument(0);
            return rahmen && rahmen->bodyHtml().contains(QLatin1String("drin"));
        }));
    }
    QListWidget* widget(Liste liste) {
        switch (liste) {
        case Liste::Rahmen: return form->rahmenListe();
        case Liste::Formulare: return form->formularListe();
        case Liste::Felder: return form->felderListe();
        case Liste::Links: return form->linkListe();
        }
        return nullptr;
    }
    QStringList eintraege(Liste liste) {
        QStringList texte;
        for (int i = 0; i < widget(liste)->count(); ++i) texte << widget(liste)->item(i)->text();
        return texte;
    }
    // Clicks the entry of the list whose text starts so, as the user does.
    void klicken(Liste liste, const QString& anfang, bool doppelt = false) {
        QListWidget* w = widget(liste);
        for (int i = 0; i < w->count(); ++i) {
            // Callers include the semicolon in the start text, so that "INPUT 1;" does not also
            // match "INPUT 14;". The first match wins.
            if (!w->item(i)->text().startsWith(anfang)) continue;
            // The signal is sent straight from the list, so no item has to be visible. Unlike a
            // real double click, it comes without a single click before it. The handler may refill
            // the list, so no item is touched after the signal and the loop is left at once.
            if (doppelt) emit w->itemDoubleClicked(w->item(i));
            else emit w->itemClicked(w->item(i));
            return;
        }
        ADD_FAILURE() << "no entry " << anfang.toStdString();
    }
    QString js(const QString& code) {
        // A script that yields no value gives an empty string, so a comparison with expected text
        // fails, or is tried again inside warteBis, without a special case.
        return SeitenBruecke::ausfuehren(form->seite(), code).value_or(QVariant()).toString();
    }
    QStringList editorZeilen() { return form->skriptschlange().lines(); }
};

TEST_F(InspektorTest, ListsTheTopDocumentAfterALoad) {
    // The frame's own form and link do not appear in any of the four lists until the frame is
    // clicked.
    EXPECT_EQ(eintraege(Liste::Rahmen), QStringList{QStringLiteral("IFRAME 4;innen;  src: innen.html")});
    EXPECT_EQ(eintraege(Liste::Formulare), QStringList({QStringLiteral("FORM 5;anmeldung;  action: ziel.html"),
                                                       QStringLiteral("FORM 13;;  action: suche.html")}));
    // The fields of both forms stand in one list. The numbers jump from 10 to 14 because the
    // options and the second form count as elements but are not fields.
    EXPECT_EQ(eintraege(Liste::Felder),
              QStringList({QStringLiteral("INPUT 6;benutzer;anna"), QStringLiteral("INPUT 7;kennwort;geheim"),
                           QStringLiteral("INPUT 8;agb;ja"), QStringLiteral("INPUT 9;farbe;rot"),
                           QStringLiteral("SELECT 10;zahl;") + kOptionen,
                           QStringLiteral("INPUT 14;;frei")}));
    // The first link shows its full address although the page gives a relative one. The second has
    // no address and shows its name there.
    EXPECT_EQ(eintraege(Liste::Links), QStringList({QStringLiteral("LINK 15;") + server.url(QStringLiteral("ziel.html")) +
                                                       QLatin1Char(';'),
                                                   QStringLiteral("LINK 16;anker;")}));
    // The host alone, without the server's port.
    EXPECT_EQ(form->zustand().Domain, QStringLiteral("127.0.0.1"));
}

TEST_F(InspektorTest, NoListsOutsideDesignMode) {
    form->zustand().Entwurf = false;
    laden(server.url(QStringLiteral("ziel.html")));
    // The lists of the last page in design mode stay.
    EXPECT_EQ(eintraege(Liste::Felder).size(), 6);
}

TEST_F(InspektorTest, FieldAndLinkClicksFocusTheElement) {
    // The page is asked again until the focus is there, so the test does not rely on it having
    // moved by the time the click returns.
    klicken(Liste::Felder, QStringLiteral("INPUT 7;"));
    EXPECT_TRUE(warteBis([this] { return js(QStringLiteral("document.activeElement.name")) == QLatin1String("kennwort"); }));
    klicken(Liste::Links, QStringLiteral("LINK 15;"));
    // Checking the tag is enough: the other link has no address and so cannot take the focus.
    EXPECT_TRUE(warteBis([this] { return js(QStringLiteral("document.activeElement.tagName")) == QLatin1String("A"); }));
    // With a form selected, a field of it is found by its id.
    klicken(Liste::Formulare, QStringLiteral("FORM 13;"));
    klicken(Liste::Felder, QStringLiteral("INPUT 0;"));
    EXPECT_TRUE(warteBis([this] { return js(QStringLiteral("document.activeElement.id")) == QLatin1String("sucheingabe"); }));
    // A lookup that fails is reported in a message, so an empty list shows that the elements were
    // found.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(InspektorTest, FormClickListsTheFormsFieldsByTheirPosition) {
    klicken(Liste::Formulare, QStringLiteral("FORM 5;"));
    // A form is remembered by its name, or if it has none by its position among the page's forms:
    // the second one below becomes "1", not its element number 13.
    EXPECT_EQ(form->kern().inspektor().formular(), QStringLiteral("anmeldung"));
    // With a form selected the numbers count within that form, so element 6 of the page is now
    // field 0.
    EXPECT_EQ(eintraege(Liste::Felder),
              QStringList({QStringLiteral("INPUT 0;benutzer;anna"), QStringLiteral("INPUT 1;kennwort;geheim"),
                           QStringLiteral("INPUT 2;agb;ja"), QStringLiteral("INPUT 3;farbe;rot"),
                           QStringLiteral("SELECT 4;zahl;") + kOptionen}));
    klicken(Liste::Formulare, QStringLiteral("FORM 13;"));
    EXPECT_EQ(form->kern().inspektor().formular(), QStringLiteral("1"));
    EXPECT_EQ(eintraege(Liste::Felder), QStringList{QStringLiteral("INPUT 0;;frei")});
    // The form list is not narrowed to the selected form, so the user can still change to the
    // other one.
    EXPECT_EQ(eintraege(Liste::Formulare).size(), 2);
}

TEST_F(InspektorTest, FrameClickListsTheFramesDocument) {
    klicken(Liste::Rahmen, QStringLiteral("IFRAME"));
    // The name kept here is what later goes into the FRAME line ahead of the frame's own lines.
    EXPECT_EQ(form->zustand().Rahmen, QStringLiteral("innen"));
    // The frame's document has no frames itself, so the one entry is still that of the top
    // document.
    EXPECT_EQ(eintraege(Liste::Rahmen).size(), 1);
    // The count starts again at the frame's html element, so these numbers mean something only
    // together with the frame.
    EXPECT_EQ(eintraege(Liste::Formulare), QStringList{QStringLiteral("FORM 3;innenform;  action: x.html")});
    EXPECT_EQ(eintraege(Liste::Felder), QStringList{QStringLiteral("INPUT 4;feld;drin")});
    EXPECT_EQ(eintraege(Liste::Links),
              QStringList{QStringLiteral("LINK 5;") + server.url(QStringLiteral("ziel.html")) + QLatin1Char(';')});
    // A form of the frame is found in the frame's document.
    klicken(Liste::Formulare, QStringLiteral("FORM 3;"));
    EXPECT_EQ(eintraege(Liste::Felder), QStringList{QStringLiteral("INPUT 0;feld;drin")});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(InspektorTest, AFormThatWentAwayIsReportedAndTheListsComeBack) {
    // The form is removed behind the inspector's back, so the list still offers it and the click
    // meets an element that no longer exists.
    js(QStringLiteral("document.forms[0].remove(); true"));
    klicken(Liste::Formulare, QStringLiteral("FORM 5;"));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Kann Formular anmeldung nicht finden")});
    // With the selection dropped, the next field click goes by the position in the page again.
    EXPECT_TRUE(form->kern().inspektor().formular().isEmpty());
    // The lists are read afresh: the removed form took 8 elements with it, itself included, so the
    // other one moves from 13 to 5.
    EXPECT_EQ(eintraege(Liste::Formulare), QStringList{QStringLiteral("FORM 5;;  action: suche.html")});
}

struct Doppelklick {
    const char* rahmen;     // frame entry to click first, or nullptr
    const char* formular;   // form entry to click first, or nullptr
    Liste liste;
    const char* eintrag;
    QStringList zeilen;     // what the editor holds afterwards; "@" stands for the server's address
};

TEST_F(InspektorTest, DoubleClicksWriteLinesTheInterpreterReads) {
    // This stands in for the choice the user makes among a select's options. It gets one line per
    // option, text and value parted by a tab, and returns the second, so the lines for the select
    // end in the value 2.
    form->kern().inspektor().auswaehlen = [](const QStringList& zeilen) -> std::optional<QString> {
        EXPECT_EQ(zeilen, QStringList({QStringLiteral("Eins\t1"), QStringLiteral("Zwei\t2")}));
        return zeilen.value(1);
    };
    // The rows cover how an element is addressed: by page position without a form, by form and
    // field name with one. Where names are missing, the form's position and the field's id take
    // their place, as in FORM:1,sucheingabe. Inside a frame a FRAME line goes first. A link with
    // an address gives just that address, one without gives a click.
    const Doppelklick faelle[] = {
        {nullptr, nullptr, Liste::Felder, "INPUT 6;", {QStringLiteral("INDEX:INDEX,6,anna")}},
        {nullptr, nullptr, Liste::Felder, "INPUT 14;", {QStringLiteral("INDEX:INDEX,14,frei")}},
        {nullptr, nullptr, Liste::Felder, "SELECT 10;", {QStringLiteral("INDEX:INDEX,10,2")}},
        {nullptr, "FORM 5;", Liste::Felder, "INPUT 0;", {QStringLiteral("FORM:anmeldung,benutzer,anna")}},
        {nullptr, "FORM 5;", Liste::Felder, "SELECT 4;", {QStringLiteral("FORM:anmeldung,zahl,2")}},
        {nullptr, "FORM 13;", Liste::Felder, "INPUT 0;", {QStringLiteral("FORM:1,sucheingabe,frei")}},
        {"IFRAME", "FORM 3;", Liste::Felder, "INPUT 0;",
         {QStringLiteral("FRAME:innen"), QStringLiteral("FORM:innenform,feld,drin")}},
        {"IFRAME", nullptr, Liste::Felder, "INPUT 4;", {QStringLiteral("FRAME:innen"), QStringLiteral("INDEX:INDEX,4,drin")}},
        {nullptr, nullptr, Liste::Links, "LINK 15;", {QStringLiteral("@ziel.html")}},
        {nullptr, nullptr, Liste::Links, "LINK 16;", {QStringLiteral("INDEX:INDEX,16,CLICK")}},
    };
    for (const Doppelklick& fall : faelle) {
        SCOPED_TRACE(fall.eintrag);
        // Handles the page as newly loaded, so that a row does not inherit the frame or form
        // chosen by the one before. After the IFRAME rows, for instance, the lists would have no
        // LINK 15.
        form->kern().inspektor().seiteGeladen();
        form->skriptEditor()->setPlainText(QStringLiteral("vorher\nnachher"));
        // The caret on the second line: the lines go in above it.
        QTextCursor cursor = form->skriptEditor()->textCursor();
        // "vorher" takes positions 0 to 5 and the line break 6, so 7 is the start of the second
        // line.
        cursor.setPosition(7);
        form->skriptEditor()->setTextCursor(cursor);
        if (fall.rahmen) klicken(Liste::Rahmen, QString::fromLatin1(fall.rahmen));
        if (fall.formular) klicken(Liste::Formulare, QString::fromLatin1(fall.formular));
        klicken(fall.liste, QString::fromLatin1(fall.eintrag), true);
        QStringList erwartet{QStringLiteral("vorher")};
        // Taken by value because replace() changes the string in place and the table is constant.
        for (QString zeile : fall.zeilen) erwartet << zeile.replace(QLatin1Char('@'), server.url(QString()));
        erwartet << QStringLiteral("nachher");
        EXPECT_EQ(editorZeilen(), erwartet);
    }
}

TEST_F(InspektorTest, OptionsLoseTheirQuotes) {
    // A quoted value keeps its blank, an unquoted one is read as well, and other attributes such
    // as selected are passed over. The text comes before the tab, the value after it.
    EXPECT_EQ(TElementInspektor::optionen(QStringLiteral("<option value=\"a b\" selected>A</option><option value=x>X</option>")),
              QStringList({QStringLiteral("A\ta b"), QStringLiteral("X\tx")}));
    // The word "value" outside an option must not produce an entry.
    EXPECT_EQ(TElementInspektor::optionen(QStringLiteral("<b>value</b>")), QStringList());
}

TEST_F(InspektorTest, FormLinesBuiltFromTheListsFillTheFormAgain) {
    // The user types into the form, then picks the form and its fields.
    js(QStringLiteral("const f = document.forms[0]; f.benutzer.value = 'bernd'; f.kennwort.value = 'x1';"
                      " f.zahl.value = '2'; true"));
    // Picks the second option, whose value 2 is also the one just set on the page.
    form->kern().inspektor().auswaehlen = [](const QStringList& zeilen) { return std::optional<QString>(zeilen.value(1)); };
    form->skriptEditor()->clear();
    // This click comes after the typing, since the lines must carry what the fields hold now and
    // not the values written in the page source.
    klicken(Liste::Formulare, QStringLiteral("FORM 5;"));
    for (const char* feld : {"INPUT 0;", "INPUT 1;", "SELECT 4;"}) klicken(Liste::Felder, QString::fromLatin1(feld), true);
    EXPECT_EQ(editorZeilen(), QStringList({QStringLiteral("FORM:anmeldung,benutzer,bernd"),
                                           QStringLiteral("FORM:anmeldung,kennwort,x1"),
                                           QStringLiteral("FORM:anmeldung,zahl,2")}));
    const QString pfad = env.path(QStringLiteral("formular.vks"));
    // The file dialog gets its answer before the call that opens it; loading further down needs an
    // answer of its own.
    dialogs.answerFile(pfad);
    form->skriptSpeichern();

    laden(server.url(QStringLiteral("inspektor.html")));
    // Proves that the page really is fresh, so the values found at the end can only come from the
    // run.
    EXPECT_EQ(js(QStringLiteral("document.forms[0].benutzer.value")), QStringLiteral("anna"));
    // Emptied so that the lines that run are those read from the file.
    form->skriptEditor()->clear();
    dialogs.answerFile(pfad);
    form->skriptLaden();
    form->kern().starteTest();
    // The fields are read only after the run has ended, since until then some lines may not have
    // been carried out.
    ASSERT_TRUE(warteAufLaufende());
    EXPECT_EQ(js(QStringLiteral("document.forms[0].benutzer.value")), QStringLiteral("bernd"));
    EXPECT_EQ(js(QStringLiteral("document.forms[0].kennwort.value")), QStringLiteral("x1"));
    EXPECT_EQ(js(QStringLiteral("document.forms[0].zahl.value")), QStringLiteral("2"));
}

// A form as web applications build it: a token first, boxes in both
// states, a text area and a button element.
const char* const kAnwendungsformular =
    "<!DOCTYPE html><html><body><form id=\"f\" action=\"ziel.html\">"
    "<input type=\"hidden\" name=\"csrf\" value=\"token-dieser-sitzung\">"
    "<input type=\"checkbox\" name=\"aktiv\" checked>"
    "<input type=\"checkbox\" name=\"archiv\">"
    "<textarea name=\"notiz\">Zeile</textarea>"
    "<button type=\"button\" name=\"mehr\" onclick=\"document.title='mehr'\">Mehr</button>"
    "</form></body></html>";

TEST_F(InspektorTest, BoxesTokensTextAreasAndButtonsGiveLinesThatWorkInTheNextSession) {
    server.page(QStringLiteral("anwendung.html"), QString::fromUtf8(kAnwendungsformular));
    laden(server.url(QStringLiteral("anwendung.html")));
    // The page before had 6 fields and this one has 5, so the count shows that the lists belong to
    // the new page.
    ASSERT_TRUE(warteBis([this] { return eintraege(Liste::Felder).size() == 5; }));
    // The form is element 3 and the token 4, which keeps its number although it is listed last.
    // The boxes have no value attribute, for which HTML supplies "on", ticked or not; their state
    // does not show here.
    EXPECT_EQ(eintraege(Liste::Felder),
              QStringList({QStringLiteral("INPUT 5;aktiv;on"), QStringLiteral("INPUT 6;archiv;on"),
                           QStringLiteral("TEXTAREA 7;notiz;Zeile"), QStringLiteral("BUTTON 8;mehr;"),
                           QStringLiteral("INPUT 4;csrf;")}))
        << "the token last and without its value";
    klicken(Liste::Formulare, QStringLiteral("FORM 3;"));
    form->skriptEditor()->clear();
    // The user unticks one box and ticks the other before picking the fields.
    js(QStringLiteral("const f = document.forms[0]; f.aktiv.checked = false; f.archiv.checked = true; true"));
    // Clicked again after the boxes changed, so that the fields are read anew from the page.
    klicken(Liste::Formulare, QStringLiteral("FORM 3;"));
    // Within the form the token is still field 0, hence the boxes start at 1.
    for (const char* feld : {"INPUT 1;", "INPUT 2;", "TEXTAREA 3;", "BUTTON 4;", "INPUT 0;"}) {
        klicken(Liste::Felder, QString::fromLatin1(feld), true);
    }
    // The boxes follow their present state, the reverse of the page source. The token gives a
    // placeholder, because its value would be stale in another session. The form has an id but no
    // name, and goes by its position 0.
    EXPECT_EQ(editorZeilen(), QStringList({QStringLiteral("FORM:0,aktiv,UNCHECKED"),
                                           QStringLiteral("FORM:0,archiv,CHECKED"), QStringLiteral("FORM:0,notiz,Zeile"),
                                           QStringLiteral("FORM:0,mehr,CLICK"), QStringLiteral("FORM:0,csrf,[WERT]")}));

    // Run back on a fresh page, without the token line.
    laden(server.url(QStringLiteral("anwendung.html")));
    // The first four lines; the fifth is the token's placeholder, which would overwrite the real
    // token.
    form->skriptschlange().setLines(editorZeilen().mid(0, 4));
    form->kern().starteTest();
    ASSERT_TRUE(warteAufLaufende());
    // A fresh page has aktiv ticked and archiv not, so both results differ from the start and show
    // that the lines took effect.
    EXPECT_EQ(js(QStringLiteral("String(document.forms[0].aktiv.checked)")), QStringLiteral("false"));
    EXPECT_EQ(js(QStringLiteral("String(document.forms[0].archiv.checked)")), QStringLiteral("true"));
    // The page has no title of its own; only the button's click handler sets this one.
    EXPECT_EQ(js(QStringLiteral("document.title")), QStringLiteral("mehr"));
    EXPECT_EQ(js(QStringLiteral("document.forms[0].csrf.value")), QStringLiteral("token-dieser-sitzung"));
}

TEST_F(InspektorTest, TemplateButtonsInsertTheirLines) {
    const std::pair<const char*, QStringList> faelle[] = {
        {"Get Z1", {QStringLiteral("SUCHEZAHL1: TEXT"), QStringLiteral("TEXT vor der Zahl"), QStringLiteral("TEXT nach der Zahl")}},
        {"Get T2", {QStringLiteral("SUCHETEXT2: TEXT"), QStringLiteral("Zeichen vor der TEXT"), QStringLiteral("Zeichen nach der TEXT")}},
        {"T1", {QStringLiteral("SETTEXT1=")}},
        {"Warten", {QStringLiteral("WARTEZEIT:30")}},
        {"Fehler", {QStringLiteral("ERROR: Script wird abgebrochen!")}},
        {"Mittelung", {QStringLiteral("MELDUNG: [TEXT1] gefunden weiter gehts")}},
        {"Bedingung Text", {QStringLiteral("BEDINGUNGTEXT:>"), QStringLiteral("Anweisung oder Script Vergleich TEXT1 und TEXT2 richtig"),
                            QStringLiteral("Anweisung oder Script Vergleich TEXT1 und TEXT2 falsch")}},
        {"Suche", {QStringLiteral("SUCHE: TEXT"), QStringLiteral("Anweisung TEXT gefunden"), QStringLiteral("Anweisung TEXT nicht gefunden")}},
    };
    for (const auto& [knopf, zeilen] : faelle) {
        SCOPED_TRACE(knopf);
        form->skriptEditor()->setPlainText(QStringLiteral("a\nb"));
        QTextCursor cursor = form->skriptEditor()->textCursor();
        // Position 3 is the end of the text, behind the "b". The lines still go in above that
        // line, so its start is what counts and not the caret's column.
        cursor.setPosition(3);
        form->skriptEditor()->setTextCursor(cursor);
        auto* k = form->findChild<QPushButton*>(QStringLiteral("Vorlage ") + QString::fromLatin1(knopf));
        // Stops here if the button is missing, since the click below needs it.
        ASSERT_TRUE(k);
        k->click();
        EXPECT_EQ(editorZeilen(), QStringList{QStringLiteral("a")} + zeilen + QStringList{QStringLiteral("b")});
    }
    auto* hinweis = form->findChild<QPushButton*>(QStringLiteral("Vorlage Bedingung Zahl"));
    ASSERT_TRUE(hinweis);
    EXPECT_EQ(hinweis->toolTip(),
              QStringLiteral("Bedingung vergleicht Zahl1 und Zahl2 mit möglichen Operatoren > < = <=  >= <>"));
    form->skriptEditor()->setPlainText(QStringLiteral("a\nb"));
    // The caret stands at the very start, yet the line is expected at the end: this template is
    // appended and does not go by the caret.
    form->skriptEditor()->moveCursor(QTextCursor::Start);
    form->findChild<QPushButton*>(QStringLiteral("Vorlage Exec"))->click();
    EXPECT_EQ(editorZeilen(), QStringList({QStringLiteral("a"), QStringLiteral("b"),
                                           QStringLiteral("EXECFUNC:Auszuführende Scriptfunction,javascript")}));
}

TEST_F(InspektorTest, AllElementsGoToElementeTxt) {
    form->findChild<QAction*>(QStringLiteral("AlleElemente"))->trigger();
    // The relative name leads to the temporary program folder, which the fixture has made the
    // current one.
    const auto zeilen = TextFile::readLines(QDir::current().filePath(QStringLiteral("Elemente.txt")));
    ASSERT_TRUE(zeilen);
    // One line per element of the top document, 0 to 16, so a line's place in the file equals its
    // element number. The options are included, the content of the frame is not. The check comes
    // before the fixed positions are read.
    ASSERT_EQ(zeilen.value.size(), 17);
    // The text comes third and the name fourth: the title has just a text, the input just a name,
    // the last link both.
    EXPECT_EQ(zeilen.value.at(2), QStringLiteral("TITLE;2;Inspektor;;"));
    EXPECT_EQ(zeilen.value.at(6), QStringLiteral("INPUT;6;;benutzer;"));
    EXPECT_EQ(zeilen.value.at(16), QStringLiteral("A;16;Anker;anker;"));
    EXPECT_EQ(form->datenansicht()->toPlainText().split(QLatin1Char('\n')), zeilen.value);
}

TEST_F(InspektorTest, ElementAtTheMouseAfterTheNextTick) {
    // Browsers give the body a margin of 8 pixels by default, so a point 10 in from the corner
    // meets the iframe, the first element of the page.
    const QPoint imBrowser = form->browser()->mapToGlobal(QPoint(10, 10));
    eingabe.position = imBrowser;
    form->findChild<QAction*>(QStringLiteral("ElementAnMaus"))->trigger();
    // The action itself shows nothing yet. The message comes with a later tick, which the wait
    // lets happen.
    ASSERT_TRUE(warteBis([this] { return !dialogs.messages.isEmpty(); }, 10000));
    const QStringList zeilen = dialogs.messages.first().split(QLatin1Char('\n'));
    // Checked first because the lines are then read by fixed position, up to the eighth.
    ASSERT_EQ(zeilen.size(), 8);
    EXPECT_EQ(zeilen[0], QStringLiteral("Position: x%1  y%2").arg(imBrowser.x()).arg(imBrowser.y()));
    EXPECT_EQ(zeilen[1], QStringLiteral("Name: IFRAME"));
    // The same number the frame list shows for this element.
    EXPECT_EQ(zeilen[5], QStringLiteral("Index:4"));
    EXPECT_TRUE(zeilen[7].startsWith(QLatin1String("outerHtml:<iframe name=\"innen\"")));
}

TEST_F(InspektorTest, TheStatusBarFollowsTheMouse) {
    eingabe.position = form->browser()->mapToGlobal(QPoint(10, 10));
    // Two things are needed: the simulated device supplies the position that is shown, and the Qt
    // mouse event makes the window look. The event takes coordinates within the window, hence the
    // mapping back from the screen.
    QTest::mouseMove(form->windowHandle(), form->mapFromGlobal(eingabe.position));
    EXPECT_EQ(form->statusBarText(1),
              QStringLiteral("Pos X: %1 Y: %2").arg(eingabe.position.x()).arg(eingabe.position.y()));
    // In design mode panel 2 shows the element under the mouse.
    EXPECT_TRUE(warteBis([this] { return form->statusBarText(2).startsWith(QLatin1String("<iframe name=\"innen\"")); }));
}

}  // namespace
