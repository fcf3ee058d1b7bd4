// The main window on the real browser engine with pages from a loopback
// web server: the page document, navigation pauses, popup and address
// blocking, runs from the command line, settings and the address list.
#include "automaton/host/tpagorexkern.h"
#include "automaton/host/ui/seitenbruecke.h"
#include "automaton/host/ui/tbrowserseite.h"
#include "automaton/host/ui/tuntereleiste.h"
#include "automaton/input/qteventeingabe.h"
#include "automaton/script/tscriptinterpreter.h"
#include "common/registrykey.h"
#include "common/textfile.h"
#include "tests/automaton/host/hostfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QDir>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWebEngineView>
#include <QToolButton>
#include <QWebEngineHistory>
#include <QWebEngineProfile>

// Runs the main window on the real web engine against pages from the loopback server. BrowserTest
// writes the pages; a test then prepares settings or files, calls start(), loads a page or sets
// script lines, and waits with warteBis() or warteAufLaufende(), since loads and script lines
// finish in the event loop. Results are read from three sides: the window with its document, the
// files a script wrote, and the server's log, which tells whether an address was really asked for.
// Registry values, the address file and start arguments have to be in place before start().
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Tests address the elements by their position in this page: 4 is the H1, 5 the form, 6 the text
// field, 7 the submit button, 8 the link, 9 the frame. Adding or moving a tag shifts these
// numbers. The large DIV gives the page room to scroll.
const char* const kFormularSeite = R"(<!DOCTYPE html>
<html><head><title>Formular</title></head><body style="margin:0">
<h1 id="kopf" style="margin:0;height:40px">Hallo Welt</h1>
<form name="anmeldung" action="ziel.html"><input name="benutzer" value="anna"><input type="submit" name="submit" value="Los"></form>
<a id="link" href="ziel.html">Weiter</a>
<iframe name="innen" src="rahmen.html"></iframe>
<div style="height:3000px;width:3000px"></div>
<script>function markiere(t) { document.title = t; }</script>
</body></html>)";

// Evaluates code in the page and returns the result as text. A failed evaluation gives an empty
// string, so compare with a non-empty value. Numbers are wrapped in String() by the callers to fix
// their text form.
QString jsWert(QWebEnginePage* seite, const QString& code) {
    return SeitenBruecke::ausfuehren(seite, code).value_or(QVariant()).toString();
}

// Adds the served pages and a few helpers to the window fixture. The window itself is not created
// here, so that a test can set up its surroundings before start().
class BrowserTest : public HostTest {
protected:
    BrowserTest() {
        server.page(QStringLiteral("formular.html"), QString::fromUtf8(kFormularSeite));
        server.page(QStringLiteral("rahmen.html"), QStringLiteral("<html><body><p>Im Rahmen</p></body></html>"));
        server.page(QStringLiteral("ziel.html"), QStringLiteral("<html><body><p>Ziel</p></body></html>"));
        server.page(QStringLiteral("langsam.html"), QStringLiteral("<html><body><p>Langsam</p></body></html>"));
        server.page(QStringLiteral("banner.html"), QStringLiteral("<html><body><p>Werbung</p></body></html>"));
        server.page(QStringLiteral("start.html"), QStringLiteral("<html><body><p>Start</p></body></html>"));
    }
    // Stores the start page where the program keeps its settings. Call it before start().
    void startseiteSetzen() {
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
        key.writeString(QStringLiteral("STARTSEITE"), server.url(QStringLiteral("start.html")));
        // Written out at once, so that the window, which opens the key on its own, finds the
        // value.
        key.sync();
    }
    QString skript(const QString& name, const QStringList& zeilen) {
        const QString pfad = env.path(name);
        EXPECT_TRUE(TextFile::writeLines(pfad, zeilen));
        return pfad;
    }
    // The addresses in the history of the page, oldest first. A navigation that was refused leaves
    // no entry here.
    QStringList verlauf() {
        QStringList adressen;
        for (const QWebEngineHistoryItem& eintrag : form->seite()->history()->items()) {
            adressen << eintrag.url().toString();
        }
        return adressen;
    }
};

// --- the page document ------------------------------------------------------------

TEST_F(BrowserTest, DocumentReadsElementsFormsAndFrames) {
    start();
    laden(server.url(QStringLiteral("formular.html")));
    // The frame loads on its own; wait until its text is there.
    ASSERT_TRUE(warteBis([this] {
        // The document is fetched anew on each poll, and the frame may not be there yet, so it is
        // tested before use.
        auto rahmen = form->document()->frameDocument(0);
        return rahmen && rahmen->bodyHtml().contains(QLatin1String("Im Rahmen"));
    }));
    auto d = form->document();
    ASSERT_TRUE(d);
    EXPECT_TRUE(form->hasDocument());
    EXPECT_EQ(d->domain(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(d->url(), server.url(QStringLiteral("formular.html")));
    EXPECT_TRUE(d->bodyHtml().contains(QLatin1String("<h1 id=\"kopf\"")));

    // HTML HEAD TITLE BODY H1 FORM INPUT INPUT A IFRAME DIV SCRIPT
    EXPECT_EQ(d->elementCount(), 12);
    const QList<TElementInfo> alle = d->elements();
    ASSERT_EQ(alle.size(), 12);
    QStringList tags;
    for (const TElementInfo& e : alle) tags << e.tag;
    EXPECT_EQ(tags.join(QLatin1Char(' ')), QStringLiteral("HTML HEAD TITLE BODY H1 FORM INPUT INPUT A IFRAME DIV SCRIPT"));
    EXPECT_EQ(alle[4].id, QStringLiteral("kopf"));
    // -1 marks an element outside any form; the fields below carry 0, the index of their form in
    // forms().
    EXPECT_EQ(alle[4].form, -1);
    EXPECT_EQ(alle[6].name, QStringLiteral("benutzer"));
    EXPECT_EQ(alle[6].type, QStringLiteral("text"));
    EXPECT_EQ(alle[6].value, QStringLiteral("anna"));
    EXPECT_EQ(alle[6].form, 0);
    EXPECT_EQ(alle[7].type, QStringLiteral("submit"));
    // href comes back as the full address, while the form's action and the frame's src further
    // down are given as they are written in the page.
    EXPECT_EQ(alle[8].href, server.url(QStringLiteral("ziel.html")));
    EXPECT_EQ(d->element(9)->name, QStringLiteral("innen"));
    // Valid indexes are 0 to 11. Twelve and -1 are the first ones outside and give no value.
    EXPECT_FALSE(d->element(12).has_value());
    EXPECT_FALSE(d->element(-1).has_value());

    EXPECT_EQ(d->elementText(4, TElementText::InnerText), QStringLiteral("Hallo Welt"));
    EXPECT_EQ(d->elementText(4, TElementText::OuterHtml), QStringLiteral("<h1 id=\"kopf\" style=\"margin:0;height:40px\">Hallo Welt</h1>"));
    EXPECT_EQ(d->elementText(8, TElementText::InnerHtml), QStringLiteral("Weiter"));
    // An index beyond the last element gives no value, which is different from an empty text.
    EXPECT_FALSE(d->elementText(40, TElementText::InnerText).has_value());
    const QStringList texte = d->elementTexts(TElementText::InnerText);
    ASSERT_EQ(texte.size(), 12);
    EXPECT_EQ(texte[8], QStringLiteral("Weiter"));

    const QList<TFormularInfo> formen = d->forms();
    ASSERT_EQ(formen.size(), 1);
    EXPECT_EQ(formen[0].name, QStringLiteral("anmeldung"));
    EXPECT_EQ(formen[0].action, QStringLiteral("ziel.html"));
    // The fields of a form are listed by their index among all elements, so they can be passed on
    // to element() or setValue().
    EXPECT_EQ(formen[0].elemente, QList<int>({6, 7}));

    const QList<TRahmenInfo> rahmen = d->frames();
    ASSERT_EQ(rahmen.size(), 1);
    EXPECT_EQ(rahmen[0].name, QStringLiteral("innen"));
    EXPECT_EQ(rahmen[0].src, QStringLiteral("rahmen.html"));
    auto innen = d->frameDocument(0);
    ASSERT_TRUE(innen);
    // The paragraph is the last element of the frame's document, however many the parser puts
    // before it.
    EXPECT_EQ(innen->elementText(innen->elementCount() - 1, TElementText::InnerText), QStringLiteral("Im Rahmen"));
    EXPECT_FALSE(d->frameDocument(1));

    // The H1 has no margin and is 40 pixels high, so the point (10,10) lies in it.
    EXPECT_EQ(d->elementAt(QPoint(10, 10)), 4);
}

TEST_F(BrowserTest, DocumentActionsReachThePage) {
    start();
    laden(server.url(QStringLiteral("formular.html")));
    auto d = form->document();
    ASSERT_TRUE(d);
    QWebEnginePage* seite = form->seite();

    // The quotes check that a value reaches the page unchanged although it has to pass through
    // script code.
    EXPECT_TRUE(d->setValue(6, QStringLiteral("bert \"b\"")));
    EXPECT_EQ(d->element(6)->value, QStringLiteral("bert \"b\""));
    EXPECT_FALSE(d->setValue(99, QStringLiteral("x")));

    EXPECT_TRUE(d->execScript(QStringLiteral("markiere('neu')"), QStringLiteral("javascript")));
    EXPECT_EQ(jsWert(seite, QStringLiteral("document.title")), QStringLiteral("neu"));
    // The name of the language is accepted in any letter case.
    EXPECT_TRUE(d->execScript(QStringLiteral("markiere('zwei')"), QStringLiteral("JavaScript")));
    // Three ways to fail: a syntax error, an error while running, and a language other than
    // JavaScript. Each is reported as false.
    EXPECT_FALSE(d->execScript(QStringLiteral("markiere("), QStringLiteral("javascript")));
    EXPECT_FALSE(d->execScript(QStringLiteral("gibtEsNicht()"), QStringLiteral("javascript")));
    EXPECT_FALSE(d->execScript(QStringLiteral("MsgBox 1"), QStringLiteral("vbscript")));

    EXPECT_TRUE(d->scrollBy(0, 100));
    EXPECT_EQ(jsWert(seite, QStringLiteral("String(window.scrollY)")), QStringLiteral("100"));

    EXPECT_TRUE(d->setFocus(6));
    EXPECT_EQ(jsWert(seite, QStringLiteral("document.activeElement.name")), QStringLiteral("benutzer"));
    // The page counts the change events itself, so the 1 below proves one event, not merely a call
    // that returned true.
    EXPECT_TRUE(d->execScript(QStringLiteral("window.geaendert = 0; document.forms[0].benutzer"
                                             ".addEventListener('change', () => ++window.geaendert)"),
                              QStringLiteral("javascript")));
    EXPECT_TRUE(d->fireChange(6));
    EXPECT_EQ(jsWert(seite, QStringLiteral("String(window.geaendert)")), QStringLiteral("1"));
    EXPECT_TRUE(d->invokeMember(6, QStringLiteral("blur")));
    EXPECT_FALSE(d->invokeMember(6, QStringLiteral("gibtEsNicht")));

    // The form's submit member is hidden by its field named "submit"; it still submits.
    bool ziel = false;
    // Connected before the form is submitted, so that a quick load cannot finish unnoticed.
    QObject::connect(seite, &QWebEnginePage::loadFinished, form.get(), [&] {
        ziel = seite->url().path() == QLatin1String("/ziel.html");
    });
    EXPECT_TRUE(d->submitForm(0));
    ASSERT_TRUE(warteBis([&] { return ziel; }));
    // The form has no method and is sent as GET, so its fields are in the query. Only the start of
    // the value is compared, because the blank and the quotes after it are encoded.
    EXPECT_TRUE(seite->url().query().contains(QLatin1String("benutzer=bert")));
    // The document is asked for again, since the page has changed; ziel.html has no form with
    // index 0.
    EXPECT_FALSE(form->document()->submitForm(0));
}

TEST_F(BrowserTest, ClickOnALinkNavigates) {
    start();
    laden(server.url(QStringLiteral("formular.html")));
    ASSERT_TRUE(form->document()->click(8));
    ASSERT_TRUE(warteBis([this] { return seitenUrl() == server.url(QStringLiteral("ziel.html")); }));
}

// --- navigation and Bereit ----------------------------------------------------------

struct BereitFall {
    // The first line of the script, and also the name of the test instance.
    const char* schalter;
    bool zeileVorDemLaden;  // the line after the navigation ran before the page was loaded
};

// Runs the same script with each switch, so the two cases differ in nothing but READYON and
// READYOFF.
class BereitTest : public BrowserTest, public ::testing::WithParamInterface<BereitFall> {};

TEST_P(BereitTest, LineAfterANavigationWaitsForThePageOnlyWithReadyOn) {
    start();
    laden(server.url(QStringLiteral("start.html")));
    // The delayed answer leaves time in which the next line can run before the load ends, if
    // nothing makes it wait.
    const QString langsam = server.url(QStringLiteral("langsam.html?verzoegerung=2500"));
    const QString daten = env.path(QStringLiteral("danach.txt"));
    bool geladen = false;
    bool dateiBeimLaden = false;
    int hoechsterFortschritt = 0;
    // The highest value is recorded as it happens, because the bar is back at 0 when the test gets
    // to look at it.
    QObject::connect(form->untereLeiste()->fortschritt, &QProgressBar::valueChanged, form.get(),
                     [&](int wert) { hoechsterFortschritt = qMax(hoechsterFortschritt, wert); });
    QObject::connect(form->seite(), &QWebEnginePage::loadFinished, form.get(), [&](bool ok) {
        // Failed loads and those of other addresses do not count.
        if (!ok || form->seite()->url() != QUrl(langsam)) return;
        geladen = true;
        // The deciding moment: if the data file is already there when the page reports its load,
        // the line after the navigation did not wait.
        dateiBeimLaden = QFileInfo::exists(daten);
    });
    form->skriptschlange().setLines({QString::fromLatin1(GetParam().schalter), langsam,
                                     QStringLiteral("SAVEDATENZEILE:") + daten + QStringLiteral(";weiter")});
    ASSERT_TRUE(form->interpreter().starteTest());
    // Both events are awaited, because their order depends on the switch: with READYON the load
    // comes first, with READYOFF the file.
    ASSERT_TRUE(warteBis([&] { return geladen && QFileInfo::exists(daten); }, 30000));
    EXPECT_EQ(dateiBeimLaden, GetParam().zeileVorDemLaden);
    EXPECT_EQ(server.requestCount(QStringLiteral("/langsam.html?verzoegerung=2500")), 1);
    EXPECT_TRUE(warteAufLaufende());
    // With READYON the bar was full at the end of the load (without it the
    // bar shows no position); it is empty once nothing loads.
    EXPECT_EQ(hoechsterFortschritt, GetParam().zeileVorDemLaden ? 0 : 100);
    EXPECT_EQ(form->untereLeiste()->fortschritt->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Schalter, BereitTest,
                         ::testing::Values(BereitFall{"READYON", false}, BereitFall{"READYOFF", true}),
                         [](const auto& info) { return std::string(info.param.schalter); });

// A page names a file; what the script writes stays where the script's own text says.
TEST_F(BrowserTest, TextFromAPageDoesNotChooseTheFolderOfADataFile) {
    const QString boese = env.path(QStringLiteral("draussen/boese.txt"));
    // The folder exists, so the missing file at the end shows that the write was refused and did
    // not just fail for lack of a folder.
    ASSERT_TRUE(QDir(env.programDir()).mkdir(QStringLiteral("draussen")));
    server.page(QStringLiteral("ziel2.html"),
                QStringLiteral("<html><body><p>ZIEL:") + boese + QStringLiteral("|</p></body></html>"));
    start();
    laden(server.url(QStringLiteral("ziel2.html")));
    const QString gelesen = env.path(QStringLiteral("gelesen.txt"));
    const QString kapern = QStringLiteral("SAVEDATENZEILE:[TEXT1];gekapert");
    // The first three lines take the text between "ZIEL:" and "|" into TEXT1. The fourth writes
    // TEXT1 as content to a path given by the script, which is allowed; the last uses it as the
    // path, which is not.
    form->skriptschlange().setLines({QStringLiteral("SUCHETEXT1:ZIEL:"), QStringLiteral("ZIEL:"),
                                     QStringLiteral("|"), QStringLiteral("ADDDATENZEILE:") + gelesen +
                                     QStringLiteral(";[TEXT1]"), kapern});
    ASSERT_TRUE(form->interpreter().starteTest());
    ASSERT_TRUE(warteBis([&] { return !form->interpreter().letzterFehler().isEmpty(); }));
    // The refused line stays in the list, while the four before it have been used up.
    EXPECT_EQ(form->skriptschlange().lines(), QStringList{kapern});
    EXPECT_TRUE(form->interpreter().letzterFehler().startsWith(QStringLiteral("Ordner aus einem Platzhalter")));
    form->interpreter().stoppe();
    const auto zeilen = TextFile::readLines(gelesen);
    ASSERT_TRUE(zeilen);
    // Proves that TEXT1 really held the path from the page, so the refusal was not caused by an
    // empty placeholder.
    EXPECT_EQ(zeilen.value, QStringList{boese});
    EXPECT_FALSE(QFileInfo::exists(boese));
}

// Widths from a script are bounded by the screen: the panel's buffers follow its width.
TEST_F(BrowserTest, PanelWidthsFromAScriptStayWithinTheScreen) {
    start();
    // The largest 32-bit integer, far wider than a screen.
    form->skriptschlange().setLines({QStringLiteral("SETSCRIPTW=2147483647"), QStringLiteral("SETELEMENTW=2147483647")});
    ASSERT_TRUE(form->interpreter().starteTest());
    ASSERT_TRUE(warteAufLaufende());
    const int breite = form->screen()->availableGeometry().width();
    EXPECT_EQ(form->scriptPanelWidth(), breite);
    EXPECT_EQ(form->elementPanelWidth(), breite);
    // A width within the limits is taken as it is, and a negative one ends at 0.
    form->skriptschlange().setLines({QStringLiteral("SETSCRIPTW=185"), QStringLiteral("SETELEMENTW=-3")});
    ASSERT_TRUE(form->interpreter().starteTest());
    ASSERT_TRUE(warteAufLaufende());
    EXPECT_EQ(form->scriptPanelWidth(), 185);
    EXPECT_EQ(form->elementPanelWidth(), 0);
}

// --- blocking ---------------------------------------------------------------------------

TEST_F(BrowserTest, BlockedAddressIsNotLoadedWithPopupsperre) {
    start();
    laden(server.url(QStringLiteral("start.html")));
    form->kern().setPopupsperre(true);
    form->navigate(server.url(QStringLiteral("banner.html")));
    ASSERT_TRUE(warteBis([this] { return form->statusPanel() == QLatin1String("URL geblockt"); }));
    // Give a wrongly accepted load the time to show up.
    laden(server.url(QStringLiteral("ziel.html")));
    // The history is checked in addition to the server, so a refused address may neither be asked
    // for nor leave an entry.
    EXPECT_FALSE(verlauf().contains(server.url(QStringLiteral("banner.html"))));
    // The counterpart of the next check: the log does record requests, so the 0 for the banner
    // means something.
    EXPECT_EQ(server.requestCount(QStringLiteral("/ziel.html")), 1);
    EXPECT_EQ(server.requestCount(QStringLiteral("/banner.html")), 0) << "the blocked address reached the server";

    form->kern().setPopupsperre(false);
    // With the lock off the same address loads, so it was the lock that held it back and not a
    // broken page.
    laden(server.url(QStringLiteral("banner.html")));
    EXPECT_EQ(server.requestCount(QStringLiteral("/banner.html")), 1);
}

TEST_F(BrowserTest, BlockedNavigationInARunWithReadyOn) {
    start();
    laden(server.url(QStringLiteral("start.html")));
    form->kern().setPopupsperre(true);
    const QString daten = env.path(QStringLiteral("danach.txt"));
    // READYON makes the third line depend on the end of the navigation, which here never loads a
    // page.
    form->skriptschlange().setLines({QStringLiteral("READYON"), server.url(QStringLiteral("banner.html")),
                                     QStringLiteral("SAVEDATENZEILE:") + daten + QStringLiteral(";weiter")});
    ASSERT_TRUE(form->interpreter().starteTest());
    ASSERT_TRUE(warteBis([this] { return form->statusPanel() == QLatin1String("URL geblockt"); }));
    // The engine reports the cancelled navigation as a failed load: the run goes on.
    EXPECT_TRUE(warteBis([&] { return QFileInfo::exists(daten); }));
    // The window stays on the page it had before the run.
    EXPECT_EQ(seitenUrl(), server.url(QStringLiteral("start.html")));
    EXPECT_EQ(server.requestCount(QStringLiteral("/banner.html")), 0) << "the blocked address reached the server";
}

TEST_F(BrowserTest, PopupIsBlockedWithPopupsperreAndElseLoadsInTheWindow) {
    start();
    laden(server.url(QStringLiteral("formular.html")));
    form->kern().setPopupsperre(true);
    // The script itself succeeds; it is the opening of the new window that is refused and reported
    // in the status panel.
    ASSERT_TRUE(form->document()->execScript(QStringLiteral("window.open('ziel.html')"), QStringLiteral("javascript")));
    ASSERT_TRUE(warteBis([this] { return form->statusPanel() == QLatin1String("Popup wurde geblockt"); }));
    EXPECT_EQ(seitenUrl(), server.url(QStringLiteral("formular.html")));

    form->kern().setPopupsperre(false);
    ASSERT_TRUE(form->document()->execScript(QStringLiteral("window.open('ziel.html')"), QStringLiteral("javascript")));
    // No second window appears: the address meant for the popup replaces the page of the main
    // window.
    ASSERT_TRUE(warteBis([this] { return seitenUrl() == server.url(QStringLiteral("ziel.html")); }));
}

// --- runs through the window ----------------------------------------------------------------

TEST_F(BrowserTest, StartRunsTheScriptWithItsValuesAndQuits) {
    // A start page is set so that the test can show that START passes it over.
    startseiteSetzen();
    const QString daten = env.path(QStringLiteral("werte.txt"));
    const QString pfad = skript(QStringLiteral("lauf.vks"),
                                {server.url(QStringLiteral("langsam.html?verzoegerung=500")),
                                 QStringLiteral("SAVEDATEN:") + daten, QStringLiteral("QUIT")});
    // After START and the file come ZAHL1, TEXT1, ZAHL2 and TEXT2, a number before each text.
    start({QStringLiteral("START"), pfad, QStringLiteral("3"), QStringLiteral("Wort"), QStringLiteral("0"),
           QStringLiteral("Zweites")});
    EXPECT_EQ(form->zustand().TEXT1, QStringLiteral("Wort"));
    EXPECT_EQ(form->zustand().ZAHL1, 3.0);
    EXPECT_EQ(form->zustand().TEXT2, QStringLiteral("Zweites"));
    EXPECT_EQ(form->zustand().ZAHL2, 0.0);
    // The delayed first page keeps the run from finishing, so the state right after the start can
    // be checked.
    EXPECT_TRUE(form->interpreter().laeuft());
    EXPECT_EQ(form->statusPanel(), QStringLiteral("Script ") + pfad + QStringLiteral(" gestartet"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("lauf.vks +++ "));

    ASSERT_TRUE(warteBis([this] { return !form->isVisible(); }, 30000)) << "QUIT did not close the window";
    const auto zeilen = TextFile::readLines(daten);
    ASSERT_TRUE(zeilen);
    // SAVEDATEN writes the values in the order TEXT1, ZAHL1, TEXT2, ZAHL2. The 3 and the 0 appear
    // without decimals.
    EXPECT_EQ(zeilen.value, QStringList({"Wort", "3", "Zweites", "0"}));
    EXPECT_EQ(verlauf(), QStringList({server.url(QStringLiteral("langsam.html?verzoegerung=500"))}))
        << "the start page must not be opened";
    EXPECT_EQ(server.requestCount(QStringLiteral("/start.html")), 0) << "the start page must not be asked for";
    EXPECT_EQ(server.requestCount(QStringLiteral("/langsam.html?verzoegerung=500")), 1);
}

TEST_F(BrowserTest, LowerCaseScriptArgumentIsText1AndTheStartPageOpens) {
    startseiteSetzen();
    const QString pfad = skript(QStringLiteral("klein.vks"), {QStringLiteral("QUIT")});
    // A single argument without START is taken as a text, even if it is the path of a script.
    start({pfad});
    EXPECT_EQ(form->zustand().TEXT1, pfad);
    EXPECT_FALSE(form->interpreter().laeuft());
    ASSERT_TRUE(warteBis([this] { return seitenUrl() == server.url(QStringLiteral("start.html")); }));
    // The script consists of QUIT alone; had it been run, the window would be closed by now.
    EXPECT_TRUE(form->isVisible());
}

TEST_F(BrowserTest, NoArgumentsOpenTheStartPageAndTheTogglesStartAsDesigned) {
    startseiteSetzen();
    start();
    ASSERT_TRUE(warteBis([this] { return seitenUrl() == server.url(QStringLiteral("start.html")); }));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pagorex"));
    EXPECT_TRUE(form->kern().mausabbruch());
    EXPECT_FALSE(form->kern().popupsperre());
    EXPECT_FALSE(form->kern().rechteTaste());
    EXPECT_EQ(form->zustand().NetVersion, 5);
    // The buttons have to agree with the state of the core, both at the start and after a click.
    TUntereLeiste* leiste = form->untereLeiste();
    EXPECT_TRUE(leiste->mausabbruch->isChecked());
    EXPECT_FALSE(leiste->popupsperre->isChecked());
    EXPECT_FALSE(leiste->rechteTaste->isChecked());
    EXPECT_EQ(leiste->mausabbruch->toolTip(), QStringLiteral("Abbruch beim Benutzen der Maus / Break on Mouse Button move"));
    // A click changes the core and the tooltip together; the tooltip describes the current state,
    // not what the next click will do.
    leiste->mausabbruch->click();
    EXPECT_FALSE(form->kern().mausabbruch());
    EXPECT_EQ(leiste->mausabbruch->toolTip(),
              QStringLiteral("kein Abbruch beim Benutzen der Maus / NO Break on Mouse Button move"));
    EXPECT_EQ(form->scriptPanelWidth(), 185);
    EXPECT_EQ(form->elementPanelWidth(), 124);
    EXPECT_EQ(leiste->height(), 60);
    EXPECT_FALSE(form->isDataViewVisible());
    // Without a stored USERAGENT the program reports its own name.
    EXPECT_EQ(jsWert(form->seite(), QStringLiteral("navigator.userAgent")), QStringLiteral("Valdrups Pagorex"));
}

TEST_F(BrowserTest, ScriptWaitsForADocumentBeforeNeedingOne) {
    start({QStringLiteral("eins"), QStringLiteral("zwei")});  // two arguments: no start page
    EXPECT_FALSE(form->hasDocument());
    form->skriptschlange().setLines({QStringLiteral("EXECFUNC:markiere('x'),javascript")});
    ASSERT_TRUE(form->interpreter().starteTest());
    ASSERT_TRUE(warteBis([this] {
        return form->statusPanel() == QLatin1String("Laden Sie zuerst ein Seite oder verwenden Sie ein anderes Script");
    }));
    // The line has not been used up. It waits in the list and runs after the page below has
    // loaded.
    EXPECT_EQ(form->skriptschlange().count(), 1);
    laden(server.url(QStringLiteral("formular.html")));
    EXPECT_TRUE(warteAufLaufende());
    EXPECT_EQ(jsWert(form->seite(), QStringLiteral("document.title")), QStringLiteral("x"));
}

TEST_F(BrowserTest, InterpreterCommandsWorkOnTheRealPage) {
    start();
    const QString daten = env.path(QStringLiteral("masse.txt"));
    // The address is written with "&amp;" as in HTML and must reach the page as a plain "&". The
    // placeholders in the last line are filled in when that line runs, so they show the sizes the
    // window has then.
    form->skriptschlange().setLines(
        {QStringLiteral("TIMERTEMPO:20"), server.url(QStringLiteral("formular.html?a=1&amp;b=2")),
         QStringLiteral("SCROLLV:101"), QStringLiteral("EXECFUNC:markiere('aus Skript'),javascript"),
         QStringLiteral("SAVEDATENZEILE:") + daten +
             QStringLiteral(";[BrowserWidth]x[BrowserHeight] [ScriptWidth] [ElementWidth]")});
    ASSERT_TRUE(form->interpreter().starteTest());
    ASSERT_TRUE(warteAufLaufende());
    EXPECT_EQ(form->seite()->url().query(), QStringLiteral("a=1&b=2"));
    // SCROLLV:101 is expected to leave the page at 100, so the two numbers belong together.
    EXPECT_EQ(jsWert(form->seite(), QStringLiteral("String(window.scrollY)")), QStringLiteral("100"));
    EXPECT_EQ(jsWert(form->seite(), QStringLiteral("document.title")), QStringLiteral("aus Skript"));
    // The view's size depends on the screen the test runs on, so it is asked for and not written
    // down; only the panel widths are fixed.
    const QSize ansicht = form->viewSize();
    const auto zeilen = TextFile::readLines(daten);
    ASSERT_TRUE(zeilen);
    EXPECT_EQ(zeilen.value, QStringList({QStringLiteral("%1x%2 185 124").arg(ansicht.width()).arg(ansicht.height())}));
    // After the load the title shows the host, without port or path.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("127.0.0.1"));
}

TEST_F(BrowserTest, ClickLineClicksIntoThePage) {
    server.page(QStringLiteral("klick.html"),
                QStringLiteral("<html><body><button style=\"position:absolute;left:100px;top:100px;width:120px;"
                               "height:40px\" onclick=\"document.title='geklickt'\">B</button></body></html>"));
    // Real mouse input for this test, handed to start() by pointer.
    QtEventEingabe maus;
    start({}, &maus);
    laden(server.url(QStringLiteral("klick.html")));
    // The button covers x 100 to 220 and y 100 to 140, so its centre is (160,120). Click lines use
    // screen coordinates, hence the mapping.
    const QPoint mitte = form->browser()->mapToGlobal(QPoint(160, 120));
    form->skriptschlange().setLines({QStringLiteral("0;%1;%2").arg(mitte.x()).arg(mitte.y())});
    ASSERT_TRUE(form->interpreter().starteTest());
    ASSERT_TRUE(warteAufLaufende());
    EXPECT_TRUE(warteBis([this] { return jsWert(form->seite(), QStringLiteral("document.title")) == QLatin1String("geklickt"); }));
}

TEST_F(BrowserTest, PageScriptErrorsAreReported) {
    server.page(QStringLiteral("fehler.html"), QStringLiteral("<html><body><script>nichtDa();</script></body></html>"));
    start();
    // The error is raised while the page loads, but the message may arrive later, so the status
    // bar is polled.
    laden(server.url(QStringLiteral("fehler.html")));
    ASSERT_TRUE(warteBis([this] { return form->statusBarText(2).contains(QLatin1String("nichtDa")); }));
}

TEST_F(BrowserTest, F4StartsAndStopsTheTest) {
    start();
    form->activateWindow();
    // Key presses and focus need an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->skriptschlange().setLines({QStringLiteral("WARTEZEIT:100000")});
    form->skriptEditor()->setFocus();
    QTest::keyClick(form->skriptEditor(), Qt::Key_F4);
    EXPECT_TRUE(form->interpreter().laeuft());
    // The web view passes its input to an inner widget, its focus proxy. The view itself is the
    // fallback if there is none yet.
    QTest::keyClick(form->browser()->focusProxy() ? form->browser()->focusProxy() : form->browser(), Qt::Key_F4);
    EXPECT_FALSE(form->interpreter().laeuft());
    // Stopping brings back the tested script, including the line that was running.
    EXPECT_EQ(form->skriptschlange().lines(), QStringList({"WARTEZEIT:100000"}));
}

TEST_F(BrowserTest, PresentationLayoutNarrowsThePanelsAndCollapsesTheBar) {
    start();
    form->skriptschlange().setLines({QStringLiteral("PRAESENTATIONON")});
    ASSERT_TRUE(form->interpreter().starteTest());
    ASSERT_TRUE(warteAufLaufende());
    // Lets the pending layout work run, so that the sizes below are the final ones.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->scriptPanelWidth(), 5);
    EXPECT_EQ(form->elementPanelWidth(), 5);
    EXPECT_TRUE(form->isBottomBarCollapsed());
    EXPECT_EQ(form->untereLeiste()->height(), 5);
    // The presentation also switches off the abort by mouse, which is on at the start.
    EXPECT_FALSE(form->kern().mausabbruch());

    form->skriptschlange().setLines({QStringLiteral("PRAESENTATIONOFF")});
    ASSERT_TRUE(form->interpreter().starteTest());
    ASSERT_TRUE(warteAufLaufende());
    QCoreApplication::processEvents();
    // Both panels come back at 200, not at the 185 and 124 they start with.
    EXPECT_EQ(form->scriptPanelWidth(), 200);
    EXPECT_EQ(form->elementPanelWidth(), 200);
    EXPECT_FALSE(form->isBottomBarCollapsed());
    EXPECT_EQ(form->untereLeiste()->height(), 60);
}

TEST_F(BrowserTest, AddressFromTheListOrTypedWithEnterIsLoaded) {
    {
        // The block closes the file before the window starts, so that the complete text is on disk
        // when the list is read.
        QFile datei(env.path(QStringLiteral("Adressen.txt")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write((server.url(QStringLiteral("ziel.html")) + QStringLiteral("\r\n") +
                     server.url(QStringLiteral("start.html")) + QStringLiteral("\r\n")).toUtf8());
    }
    start();
    QComboBox* adresse = form->untereLeiste()->adresse;
    ASSERT_EQ(adresse->count(), 2);
    // Stands for picking the second entry with the mouse; setting the index from code would not
    // emit this signal.
    emit adresse->activated(1);
    ASSERT_TRUE(warteBis([this] { return seitenUrl() == server.url(QStringLiteral("start.html")); }));
    EXPECT_EQ(adresse->currentText(), server.url(QStringLiteral("start.html")));

    adresse->setEditText(server.url(QStringLiteral("banner.html")));
    // The key goes to the edit field inside the box, where a user's typing arrives.
    QTest::keyClick(adresse->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(warteBis([this] { return seitenUrl() == server.url(QStringLiteral("banner.html")); }));
    EXPECT_EQ(adresse->count(), 2) << "Enter must not add to the list";

    // Typed without the scheme.
    adresse->setEditText(server.url(QStringLiteral("ziel.html")).mid(7));
    form->go();
    ASSERT_TRUE(warteBis([this] { return seitenUrl() == server.url(QStringLiteral("ziel.html")); }));
}

// --- commands of the window --------------------------------------------------------------------

TEST_F(BrowserTest, QuelltextShowsTheBodyAndBrowserHidesIt) {
    start();
    laden(server.url(QStringLiteral("ziel.html")));
    form->quelltextZeigen();
    EXPECT_TRUE(form->isDataViewVisible());
    // The inner HTML of the body, without the body tag itself.
    EXPECT_EQ(form->dataViewText(), QStringLiteral("<p>Ziel</p>"));
    form->browserZeigen();
    EXPECT_FALSE(form->isDataViewVisible());
    QStringList texte;
    // The texts are compared exactly, including the blank at the end of the first entry, and in
    // the order of the menu.
    for (QAction* a : form->kontextmenue()->actions()) texte << a->text();
    EXPECT_EQ(texte, QStringList({"Quelltext HTML Body ", "Browser", "Element an der Mouse-Position",
                                  "Alle Emlement nach Elemente.txt"}));
}

TEST_F(BrowserTest, StopEndsASlowLoadAndTheRunGoesOn) {
    start();
    laden(server.url(QStringLiteral("start.html")));
    const QString daten = env.path(QStringLiteral("danach.txt"));
    bool gestartet = false;
    // Connected before the run, so that the start of the load cannot be missed.
    QObject::connect(form->seite(), &QWebEnginePage::loadStarted, form.get(), [&] { gestartet = true; });
    form->skriptschlange().setLines({server.url(QStringLiteral("langsam.html?verzoegerung=20000")),
                                     QStringLiteral("SAVEDATENZEILE:") + daten + QStringLiteral(";weiter")});
    ASSERT_TRUE(form->interpreter().starteTest());
    ASSERT_TRUE(warteBis([&] { return gestartet; }));
    // The server holds the answer back: the load is pending when Stop comes.
    ASSERT_TRUE(warteBis([this] { return server.requestCount(QStringLiteral("/langsam.html?verzoegerung=20000")) == 1; }));
    // The second line has not run yet; a file here would make the check after Stop worthless.
    EXPECT_FALSE(QFileInfo::exists(daten));
    // The wait after this click is 10000 against a delay of 20000, so the file appears because of
    // Stop and not because the page was answered after all.
    form->untereLeiste()->stop->click();
    // The stopped load counts as a navigation error, which resumes the run.
    EXPECT_TRUE(warteBis([&] { return QFileInfo::exists(daten); }, 10000));
    EXPECT_TRUE(warteAufLaufende());
}

TEST_F(BrowserTest, RecordReadsStopRecWhileItRecordsAndGoStillNavigates) {
    start();
    // Two recorded click lines, to show that go() neither removes nor adds one.
    form->skriptschlange().setLines({QStringLiteral("1;10;10"), QStringLiteral("2;300;700")});
    form->untereLeiste()->adresse->setEditText(server.url(QStringLiteral("ziel.html")));
    // Only the state is switched; the button has to follow it in its text and its accessible name
    // alike.
    form->kern().setAufnahme(true);
    EXPECT_EQ(form->untereLeiste()->record->text(), QStringLiteral("Stop Rec"));
    EXPECT_EQ(form->untereLeiste()->record->accessibleName(), QStringLiteral("Stop Rec"));
    form->go();
    // No recording loop runs here, so no line is the click on Go.
    EXPECT_EQ(form->skriptschlange().lines(), QStringList({"1;10;10", "2;300;700"}));
    ASSERT_TRUE(warteBis([this] { return seitenUrl() == server.url(QStringLiteral("ziel.html")); }));

    form->kern().setAufnahme(false);
    EXPECT_EQ(form->untereLeiste()->record->text(), QStringLiteral("Record"));
    EXPECT_EQ(form->untereLeiste()->record->accessibleName(), QStringLiteral("Record"));
}

TEST_F(BrowserTest, LadenAndSpeichernUseTheScriptFileDialog) {
    const QString pfad = skript(QStringLiteral("geladen.vks"), {QStringLiteral("// eins"), QStringLiteral("QUIT")});
    start();
    // The answer is laid down first, as the dialog is asked for within the call that follows.
    dialogs.answerFile(pfad);
    form->skriptLaden();
    EXPECT_EQ(dialogs.lastFilter, QStringLiteral("Valdrups Klick Script|*.vks"));
    EXPECT_EQ(form->skriptschlange().lines(), QStringList({"// eins", "QUIT"}));
    EXPECT_EQ(form->interpreter().letzteSkriptdatei(), pfad);  // "SETTEXT1=" names it

    form->skriptschlange().setLines({QStringLiteral("// zwei")});
    const QString neu = env.path(QStringLiteral("neu.vks"));
    dialogs.answerFile(neu);
    form->skriptSpeichern();
    // The dialog for saving proposes the file loaded last.
    EXPECT_EQ(dialogs.lastProposedPath, pfad);
    const auto zeilen = TextFile::readLines(neu);
    ASSERT_TRUE(zeilen);
    // The new lines went into the file chosen in the dialog, not into the proposed one.
    EXPECT_EQ(zeilen.value, QStringList({"// zwei"}));
}

TEST_F(BrowserTest, UserAgentComesFromTheSettingsAndTheDialog) {
    {
        // Stored before the start, so the window has to take the value from its settings.
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
        key.writeString(QStringLiteral("USERAGENT"), QStringLiteral("Agent X"));
        key.sync();
    }
    start();
    laden(server.url(QStringLiteral("ziel.html")));
    EXPECT_EQ(jsWert(form->seite(), QStringLiteral("navigator.userAgent")), QStringLiteral("Agent X"));

    // An empty answer removes the program's own name: the engine's standard agent, which contains
    // "Mozilla", is used again.
    dialogs.answerInput(QStringLiteral(""));
    form->userAgentAendern();
    ASSERT_FALSE(dialogs.log.isEmpty());
    EXPECT_TRUE(dialogs.log.last().contains(QLatin1String("Browser User Agent:")));
    // A fresh page is loaded before the agent is asked for again.
    laden(server.url(QStringLiteral("start.html")));
    EXPECT_TRUE(jsWert(form->seite(), QStringLiteral("navigator.userAgent")).contains(QLatin1String("Mozilla")));

    dialogs.answerInput(QStringLiteral("Agent Y"));
    form->userAgentAendern();
    // The key is read after the program has ended, so the value must have been saved by then.
    beenden();
    RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
    EXPECT_EQ(key.readString(QStringLiteral("USERAGENT")).value, QStringLiteral("Agent Y"));
}

TEST_F(BrowserTest, SettingsAndAddressListSurviveARestart) {
    // The file has to exist at the first start, because a slot whose file is missing comes up
    // empty, as the second start shows.
    const QString drei = skript(QStringLiteral("drei.vks"), {QStringLiteral("// drei")});
    {
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
        key.writeString(QStringLiteral("Makro3Datei"), drei);
        key.writeInteger(QStringLiteral("Makro3"), 12);
        // RIGHT is stored the other way round: false here means rechteTaste() is true.
        key.writeBool(QStringLiteral("RIGHT"), false);
        key.sync();
    }
    start();
    EXPECT_TRUE(form->kern().rechteTaste());
    // Slots count from 1 in the settings and from 0 in the array, so Makro3Datei is entry 2.
    EXPECT_EQ(form->einstellungen().makroDatei[2], drei);
    // There is no address file yet, so the list holds the defaults.
    EXPECT_EQ(form->adressen(), TAdressliste::vorgaben());

    QComboBox* adresse = form->untereLeiste()->adresse;
    adresse->setEditText(QStringLiteral("http://Example.org/Favorit"));
    form->favoritSpeichern();
    // The same address in other letter case. It counts as known, so two saves add one entry.
    adresse->setEditText(QStringLiteral("HTTP://EXAMPLE.ORG/favorit"));
    form->favoritSpeichern();
    EXPECT_EQ(adresse->count(), TAdressliste::vorgaben().size() + 1);
    form->kern().setRechteTaste(false);
    QFile::remove(drei);  // the slot's file goes away while the program runs
    beenden();

    RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
    // The path is kept although its file is gone by now; only the next start drops it from the
    // slot.
    EXPECT_EQ(key.readString(QStringLiteral("Makro3Datei")).value, drei);
    EXPECT_EQ(key.readInteger(QStringLiteral("Makro3")).value, 12);
    // setRechteTaste(false) is written as true, the reverse of the value read at the start.
    EXPECT_EQ(key.readBool(QStringLiteral("RIGHT")).value, true);
    const auto adressen = TextFile::readLines(env.path(QStringLiteral("Adressen.txt")));
    ASSERT_TRUE(adressen);
    // The favourite is appended after the defaults, in the spelling of the first save.
    EXPECT_EQ(adressen.value, TAdressliste::vorgaben() + QStringList({"http://Example.org/Favorit"}));

    // The second start reads what the first run left behind: the slot is empty now, and the button
    // and the addresses are as they were.
    start();
    EXPECT_TRUE(form->einstellungen().makroDatei[2].isEmpty());
    EXPECT_FALSE(form->kern().rechteTaste());
    EXPECT_EQ(form->adressen(), adressen.value);
}

}  // namespace
