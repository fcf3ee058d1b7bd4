/*
 * Drives the update commands of the main form against a local HTTP server and checks what the user
 * then sees and what the history holds. The fixture stores one draw that is two days old and sets
 * the clock to kHeute, so an update has two days to ask for: kGestern and kHeute. A test scripts
 * the server's answers first, then triggers a command and lets the event loop run. The server is
 * shared between the tests, so its answers and its log are reset before each of them.
 */
#include "analyser/app/aktualisierungsbefehle.h"
#include "analyser/app/verdrahtung.h"
#include "analyser/history/aktualisierung.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/tform1.h"
#include "tests/analyser/history/updateserver.h"
#include "tests/support/fakeclock.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QDate kHeute(2024, 3, 14);
const QDate kGestern = kHeute.addDays(-1);

// Members are built in the order below and destroyed in reverse, so the temporary environment is
// in place before the form exists, and the clock outlives the form it was given to.
class AktualisierungsbefehleTest : public ::testing::Test {
protected:
    // A fatal failure in here makes googletest skip the test body, so the tests can use the server
    // and befehle without checking them again.
    void SetUp() override {
        ASSERT_TRUE(server().running());
        server().zuruecksetzen();
        Fixtures::writeHistory(env.path(QStringLiteral("ZahlenTir7.dat")), {{kHeute.addDays(-2), {1, 2, 3, 4, 5, 6, 7}}});
        form.sitzung().setUhr(uhr);
        verdrahten(form);
        form.show();
        QApplication::processEvents();
        befehle = form.findChild<TAktualisierungsBefehle*>();
        ASSERT_NE(befehle, nullptr);
    }
    static UpdateServer& server() { return UpdateServer::shared(); }
    template <typename T = QAbstractButton>
    T* kind(const char* name) const { return form.findChild<T*>(QString::fromLatin1(name)); }
    void adresseEintragen() { kind<QLineEdit>("AktualisierungsServerEdit")->setText(server().basisAdresse()); }
    // Waits up to 20 seconds and keeps the event loop running meanwhile. ASSERT_TRUE needs a
    // function returning void, which is why this is not a bool.
    void warten() { ASSERT_TRUE(QTest::qWaitFor([&] { return !befehle->laeuft(); }, 20000)); }
    int gespeichert() const { return form.archiv().anzahl().value; }

    TempEnvironment env;
    ScriptedDialogs dialoge;
    FakeClock uhr{kHeute};
    TForm1 form;
    TAktualisierungsBefehle* befehle = nullptr;
};

TEST_F(AktualisierungsbefehleTest, WithoutAnAddressNothingIsSent) {
    kind("DatenbankAktualisierenButton")->click();
    ASSERT_EQ(dialoge.messages.size(), 1);
    EXPECT_TRUE(dialoge.messages[0].contains(QStringLiteral("Internet-Optionen")));
    EXPECT_FALSE(befehle->laeuft());
    EXPECT_TRUE(kind("UpdateButton")->isEnabled());
    EXPECT_TRUE(server().requests().isEmpty());
}

TEST_F(AktualisierungsbefehleTest, EachCommandRunsTheUpdateAndShowsTheDraws) {
    adresseEintragen();
    for (const char* befehl : {"DatenbankAktualisierenButton", "UpdateButton", "AktualisierenMenu"}) {
        SCOPED_TRACE(befehl);
        // The previous pass stored a draw and left messages and requests behind. Each command has
        // to start again from one stored draw, or the counts below would not hold.
        Fixtures::writeHistory(env.path(QStringLiteral("ZahlenTir7.dat")), {{kHeute.addDays(-2), {1, 2, 3, 4, 5, 6, 7}}});
        server().zuruecksetzen();
        dialoge.messages.clear();
        server().antwort(kGestern, "", "x,3,11,19,27,35,42,7;");
        // The menu entry is a QAction, which kind() cannot find with its default type, so it is
        // triggered directly.
        if (QByteArray(befehl) == "AktualisierenMenu") {
            form.aktualisierenMenu()->trigger();
        } else {
            kind(befehl)->click();
        }
        ASSERT_TRUE(befehle->laeuft());
        EXPECT_FALSE(kind("UpdateButton")->isEnabled());
        EXPECT_FALSE(kind("DatenbankAktualisierenButton")->isEnabled());
        EXPECT_FALSE(form.aktualisierenMenu()->isEnabled());
        EXPECT_FALSE(kind("StoppButton")->isHidden());
        // Commands that write the history wait for the update.
        kind("EingebenButton")->click();
        kind("ZiehungLoeschenButton")->click();
        // Both clicks are refused with the same notice, one message per click, while the update
        // goes on.
        EXPECT_EQ(dialoge.messages, QStringList(2, TAktualisierung::LaeuftHinweis()));
        warten();

        EXPECT_TRUE(kind("UpdateButton")->isEnabled());
        EXPECT_TRUE(kind("DatenbankAktualisierenButton")->isEnabled());
        EXPECT_TRUE(form.aktualisierenMenu()->isEnabled());
        EXPECT_TRUE(kind("StoppButton")->isHidden());
        EXPECT_EQ(gespeichert(), 2);
        EXPECT_EQ(form.sitzung().aktuelleZiehung().ziehung.tag(), kGestern);
        // The sum of the seven numbers of the new draw: 3 + 11 + 19 + 27 + 35 + 42 + 7 = 144.
        EXPECT_EQ(kind<QLabel>("QSLabel")->text(), QStringLiteral("QS: 144"));
        EXPECT_EQ(form.statusText(0), kHeute.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" noch nicht da!"));
        // One request for yesterday and one for today; today has no scripted answer, hence the
        // status text above.
        EXPECT_EQ(server().requests().size(), 2);
        // The run ends with what arrived.
        EXPECT_EQ(dialoge.messages.last(), TAktualisierung::Zusammenfassung(1, kGestern));
    }
}

TEST_F(AktualisierungsbefehleTest, TheStopButtonEndsTheUpdateKeepingWhatArrived) {
    adresseEintragen();
    server().antwort(kGestern, "", "x,3,11,19,27,35,42,7;");
    server().antwort(kHeute, "Verzoegerung: 20000", "x,1,2,3,4,5,6,7;");
    kind("UpdateButton")->click();
    // The second request reaching the server shows that the update has moved on to kHeute, whose
    // answer is held back by the 20000 ms delay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server().requests().size() == 2; }, 20000));
    kind("StoppButton")->click();
    // There is no warten() here: the stop has to take effect within the click itself.
    EXPECT_FALSE(befehle->laeuft());
    EXPECT_TRUE(kind("StoppButton")->isHidden());
    EXPECT_TRUE(kind("UpdateButton")->isEnabled());
    EXPECT_EQ(gespeichert(), 2);
}

TEST_F(AktualisierungsbefehleTest, AnHtmlPageIsShownAndNothingStored) {
    adresseEintragen();
    const QByteArray seite = "<html><body>Wartungsarbeiten</body></html>";
    server().antwort(kGestern, "", seite);
    kind("UpdateButton")->click();
    warten();
    // The page is the only message, so no summary follows it.
    EXPECT_EQ(dialoge.messages, QStringList{QString::fromUtf8(seite)});
    EXPECT_EQ(gespeichert(), 1);
    EXPECT_TRUE(kind("UpdateButton")->isEnabled());
    EXPECT_TRUE(kind("StoppButton")->isHidden());
    // The update gives up at the page for kGestern and does not ask for kHeute.
    EXPECT_EQ(server().requests().size(), 1);
}

}  // namespace
