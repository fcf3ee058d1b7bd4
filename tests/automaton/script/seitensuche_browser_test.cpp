// The page commands on the real browser engine, run by the real window on
// pages from a loopback web server: form and index addressing with every
// kind of field, frames by name and by number, the page search, the number
// and text readers and the conditions, and a shop script run from the
// command line to its end.
#include "automaton/host/ui/seitenbruecke.h"
#include "automaton/host/ui/tbrowserseite.h"
#include "automaton/host/ui/tmainform.h"
#include "automaton/script/tscriptinterpreter.h"
#include "common/textfile.h"
#include "tests/automaton/host/hostfixture.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QWebEnginePage>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// A login form with every kind of field; page events are written into the
// "protokoll" element.
const char* const kShop = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Shop</title></head><body>
<h1>Anmeldung</h1>
<form name="anmeldung" action="konto.html" method="get">
<input name="kunde" onchange="log('change:' + this.name + '=' + this.value)">
<input type="password" name="kennwort">
<input type="radio" name="zahlart" value="rechnung" onclick="log('click:rechnung')">
<input type="radio" name="zahlart" value="karte" onclick="log('click:karte')">
<input type="checkbox" name="agb" onchange="log('agb:' + this.checked)">
<select name="land" onchange="log('land:' + this.value)"><option value="DE">Deutschland</option><option value="AT">Österreich</option></select>
<input type="file" name="beleg">
<input type="submit" name="los" value="Anmelden">
</form>
<p>Bitte <a id="weiter" href="#" onclick="log('weiter'); return false;">Weiter</a> klicken.</p>
<pre id="protokoll"></pre>
<script>function log(t) { document.getElementById('protokoll').textContent += t + ' '; }</script>
</body></html>)html";

// What the shop shows after the login: the customer and the total.
const char* const kKonto = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Konto</title></head><body>
<h1>Konto</h1>
<p>Willkommen, <span id="name"></span>!</p>
<table><tr><td>Gesamtsumme:</td><td><b>1.234,56</b> EUR</td></tr></table>
<script>document.getElementById('name').textContent = new URLSearchParams(location.search).get('kunde');</script>
</body></html>)html";

const char* const kRahmen = R"html(<!DOCTYPE html>
<html><body>
<iframe name="links" src="feld.html?links"></iframe>
<iframe name="rechts" src="feld.html?rechts"></iframe>
</body></html>)html";

const char* const kFenster = R"html(<!DOCTYPE html>
<html><frameset rows="50%,50%">
<frame name="links" src="feld.html?oben"><frame name="rechts" src="feld.html?unten">
</frameset></html>)html";

const char* const kFeld = R"html(<!DOCTYPE html>
<html><body><form><input name="feld"></form></body></html>)html";

class SeitenbefehleTest : public HostTest {
protected:
    SeitenbefehleTest() : m_alteSprache(QLocale()) {
        // Scripts of the field are written for a German system.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        server.page(QStringLiteral("shop.html"), QString::fromUtf8(kShop));
        server.page(QStringLiteral("konto.html"), QString::fromUtf8(kKonto));
        server.page(QStringLiteral("rahmen.html"), QString::fromUtf8(kRahmen));
        server.page(QStringLiteral("feld.html"), QString::fromUtf8(kFeld));
        server.page(QStringLiteral("fenster.html"), QString::fromUtf8(kFenster));
    }
    ~SeitenbefehleTest() override { QLocale::setDefault(m_alteSprache); }

    // Runs the lines as the TEST button does and waits for the end of the run.
    void ausfuehren(const QStringList& zeilen) {
        form->skriptschlange().setLines(zeilen);
        ASSERT_TRUE(form->interpreter().starteTest());
        ASSERT_TRUE(warteAufLaufende()) << "the run did not end; left: "
                                        << form->skriptschlange().lines().join(" | ").toStdString();
    }
    QString js(const QString& code) {
        return SeitenBruecke::ausfuehren(form->seite(), code).value_or(QVariant()).toString();
    }
    QString protokoll() { return js(QStringLiteral("document.getElementById('protokoll').textContent")); }

private:
    QLocale m_alteSprache;
};

TEST_F(SeitenbefehleTest, FormAndIndexLinesActOnEveryKindOfField) {
    start();
    laden(server.url(QStringLiteral("shop.html")));
    ausfuehren({
        "FORM:anmeldung,kunde,Erika",
        "FORM:0,kennwort,geheim, mit Komma",
        "FORM:0,zahlart,CLICK",             // both radio buttons, the last stays selected
        "FORM:anmeldung,agb,CHECKED",
        "FORM:anmeldung,land,AT",
        "INDEX:INDEX,[INDEXWeiter],CLICK",
        "FORM:anmeldung,beleg,/tmp/beleg.pdf",
        "EXECFUNC:log('fokus:' + document.activeElement.name),javascript",
        "SETTEXT1=[INNERTEXT[INDEXAnmeldung]]",
        "SETTEXT2=[OUTERTEXT[INDEXWeiter]]",
    });
    EXPECT_EQ(protokoll(), "change:kunde=Erika click:rechnung click:karte agb:true land:AT weiter fokus:beleg ");
    EXPECT_EQ(js(QStringLiteral("document.forms[0].kunde.value")), "Erika");
    EXPECT_EQ(js(QStringLiteral("document.forms[0].kennwort.value")), "geheim, mit Komma");
    EXPECT_EQ(js(QStringLiteral("document.forms[0].zahlart.value")), "karte");
    EXPECT_EQ(js(QStringLiteral("String(document.forms[0].agb.checked)")), "true");
    EXPECT_EQ(js(QStringLiteral("document.forms[0].land.value")), "AT");
    // A page may not set a file input; the path went through the clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "/tmp/beleg.pdf");
    EXPECT_EQ(form->zustand().TEXT1, "Anmeldung");
    EXPECT_EQ(form->zustand().TEXT2, "Weiter");
}

TEST_F(SeitenbefehleTest, AddressingErrors) {
    start();
    laden(server.url(QStringLiteral("shop.html")));
    ausfuehren({"INDEX:INDEX,99999,CLICK"});
    EXPECT_EQ(form->statusPanel(), "Fehler Script: Index => 99999 => CLICK");
    // A field the form does not have is reported too; the run goes on.
    ausfuehren({"FORM:0,gibtsnicht,x"});
    EXPECT_EQ(form->statusPanel(), "Fehler Script: Feld gibtsnicht nicht in Formular 0");
    EXPECT_EQ(protokoll(), "");

    // A missing form is reported, and the line waits for it.
    form->skriptschlange().setLines({"FORM:kasse,kunde,x", "ENDE"});
    ASSERT_TRUE(form->interpreter().starteTest());
    ASSERT_TRUE(warteBis([this] { return dialogs.messages.size() >= 2; }));
    form->interpreter().stoppe();
    EXPECT_EQ(dialogs.messages.first(), "Kann Formular kasse nicht finden");
}

// Inline frames and a frame set.
class RahmenTest : public SeitenbefehleTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RahmenTest, FramesByNameAndByNumber) {
    start();
    laden(server.url(QString::fromUtf8(GetParam())));
    const QString beideGeladen = QStringLiteral(
        "String(Array.from(document.querySelectorAll('frame, iframe')).every("
        "f => f.contentDocument && f.contentDocument.readyState === 'complete' && f.contentDocument.forms.length))");
    ASSERT_TRUE(warteBis([&] { return js(beideGeladen) == QLatin1String("true"); }));
    ausfuehren({"FRAME:rechts", "FORM:0,feld,R", "FRAME:0", "FORM:0,feld,L"});
    const QString wert = QStringLiteral("document.getElementsByName('%1')[0].contentDocument.forms[0].feld.value");
    EXPECT_EQ(js(wert.arg(QStringLiteral("rechts"))), "R");
    EXPECT_EQ(js(wert.arg(QStringLiteral("links"))), "L");  // no frame is named "0": the first one
}

INSTANTIATE_TEST_SUITE_P(Seiten, RahmenTest, ::testing::Values("rahmen.html", "fenster.html"));

TEST_F(SeitenbefehleTest, SearchesReadersAndConditions) {
    start();
    laden(server.url(QStringLiteral("konto.html?kunde=Max")));
    ausfuehren({
        "SUCHE:Gesamtsumme",
        "SETTEXT2=gefunden",
        "SETTEXT2=nicht gefunden",
        "SUCHE:Rabatt",
        "SETTEXT2=[TEXT2] und Rabatt",
        "SETTEXT2=[TEXT2] ohne Rabatt",
        "SUCHEZAHL1:Gesamtsumme:",
        "<b>",
        "</b>",
        "SUCHEZAHL2:Versandkosten:",
        "<b>",
        "</b>",
        "SUCHETEXT1:id=\"name\"",
        ">",
        "</span>",
        "BEDINGUNGTEXT:<",
        "SETZAHL2=1",
        "SETZAHL2=2",
    });
    EXPECT_EQ(form->zustand().TEXT2, "gefunden ohne Rabatt");
    EXPECT_DOUBLE_EQ(form->zustand().ZAHL1, 1234.56);
    EXPECT_EQ(form->zustand().TEXT1, "Max");
    // "Max" < "gefunden ohne Rabatt": capitals come first
    EXPECT_DOUBLE_EQ(form->zustand().ZAHL2, 1);
}

TEST_F(SeitenbefehleTest, ShopScriptRunsFromTheCommandLineToItsEnd) {
    const QString skript = env.path(QStringLiteral("shop.vks"));
    ASSERT_TRUE(TextFile::writeLines(skript, {
        server.url(QStringLiteral("shop.html")),
        "FORM:anmeldung,kunde,[TEXT1]",
        "FORM:0,kennwort,geheim",
        "0;-1;-1",
        "FORM:anmeldung,SUBMIT,SUBMIT",
        "// the new page loads meanwhile; the run goes on two seconds later at the earliest",
        "2;-1;-1",
        "SUCHEZAHL1:Gesamtsumme:",
        "<b>",
        "</b>",
        "SUCHETEXT2:id=\"name\"",
        ">",
        "</span>",
        "BEDINGUNG:>",
        "SAVEDATENZEILE:urteil.txt;teuer",
        "SAVEDATENZEILE:urteil.txt;billig",
        "SAVEDATEN:daten.txt",
    }));
    // ZAHL1, TEXT1, ZAHL2: the customer and the limit above which the total is dear
    start({QStringLiteral("START"), skript, QStringLiteral("0"), QStringLiteral("Erika"), QStringLiteral("1000")});
    ASSERT_TRUE(warteBis([this] { return form->interpreter().laeuft(); }));
    // The two seconds pass on the test's clock once the new page is in.
    ASSERT_TRUE(warteBis([this] {
        return form->skriptschlange().line(0) == QLatin1String("2;-1;-1") &&
               seitenUrl().contains(QLatin1String("konto.html")) && !form->seite()->isLoading();
    })) << form->skriptschlange().lines().join(" | ").toStdString();
    uhr.advanceMs(1999);
    for (int i = 0; i < 3; ++i) form->interpreter().Tick();
    EXPECT_EQ(form->skriptschlange().line(0), QStringLiteral("2;-1;-1")) << "a click line waits its full time";
    uhr.advanceMs(1);
    ASSERT_TRUE(warteAufLaufende(60000)) << form->skriptschlange().lines().join(" | ").toStdString();

    EXPECT_TRUE(seitenUrl().contains(QLatin1String("konto.html?kunde=Erika&kennwort=geheim"))) << seitenUrl().toStdString();
    const auto urteil = TextFile::readLines(env.path(QStringLiteral("urteil.txt")));
    ASSERT_TRUE(urteil);
    EXPECT_EQ(urteil.value, QStringList{"teuer"});
    const auto daten = TextFile::readLines(env.path(QStringLiteral("daten.txt")));
    ASSERT_TRUE(daten);
    EXPECT_EQ(daten.value, (QStringList{"Erika", "1234,56", "Erika", "1000"}));
}

}  // namespace
