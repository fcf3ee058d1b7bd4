/*
 * Runs the main window in a temporary environment, with a fixed clock and scripted dialogs, and
 * checks it from start-up to closing. Stored settings and the draw history must be in place before
 * starten, which sets the clock, wires and shows the window and works off its queued start-up. The
 * window is declared after the helpers it depends on, so it is destroyed before them. Tests that
 * open documents or links put a catcher in front of the desktop and compare the addresses it
 * collects.
 */
#include "analyser/evaluation/bewertungzumdatum.h"
#include "analyser/evaluation/ziehungszeile.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/datenbankseite.h"
#include "analyser/shell/ui/diagrammseite.h"
#include "analyser/shell/ui/internetseite.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/texte/meldung.h"
#include "analyser/app/verdrahtung.h"
#include "common/registrykey.h"
#include "common/tdatetime.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QStatusTipEvent>
#include <QStatusBar>
#include <QScreen>
#include <QLineEdit>
#include <QMenuBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Reports a missing control by name before returning the null pointer, so the log tells which one
// was asked for even if the caller then fails on it.
template <typename T>
T* kind(const QWidget& w, const char* name) {
    auto* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// The day the window tests start on; every "today" of the window is read
// from its clock.
const QDate kHeute(2024, 3, 14);
// One clock for the whole run, created on first use. Being static it outlives each window that is
// given it; a test that moved it would change "today" for the tests that follow.
FakeClock& uhr() {
    static FakeClock clock(kHeute);
    return clock;
}

// Wires the window as the program does, shows it and lets the queued
// start-up run.
void starten(TForm1& form) {
    // The clock has to be set before the start-up runs, because dates are derived from it there.
    // The second round of event processing below picks up what the first round has queued.
    form.sitzung().setUhr(uhr());
    verdrahten(form);
    form.show();
    QApplication::processEvents();
    QApplication::processEvents();
}

// A history of two draws, the latest on 10.01.2024.
void zweiZiehungen(const TempEnvironment& env) {
    // Records are numbered from 0, so the draw of 06.01.2024 is position 0 and the latest one
    // position 1. The numbers of the second draw are deliberately unsorted, since the window shows
    // them in the stored order.
    Fixtures::writeHistory(env.path(QStringLiteral("ZahlenTir7.dat")),
                           {{QDate(2024, 1, 6), {1, 2, 3, 4, 5, 6, 7}},
                            {QDate(2024, 1, 10), {40, 3, 17, 8, 25, 1, 12}}});
}

RegistryKey schluessel() { return RegistryKey(QStringLiteral("Valdrup"), QStringLiteral("Tirelo7")); }

}  // namespace

TEST(TForm1, FirstStartShowsDefaultsAndCreatesTheHistory) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    TForm1 form;
    starten(form);

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Valdrups Zahlorak Tirelo 7/49") + QString(43, u' ') +
                                      QStringLiteral("Version 1.3"));
    // Without a history the user gets exactly one message, and an empty file is created in its
    // place.
    EXPECT_EQ(dialoge.messages, QStringList{KeineZiehungsdatenText});
    EXPECT_TRUE(QFile::exists(env.path(QStringLiteral("ZahlenTir7.dat"))));
    EXPECT_EQ(QFile(env.path(QStringLiteral("ZahlenTir7.dat"))).size(), 0);
    EXPECT_EQ(form.sitzung().startDatum(), QDate(2011, 5, 22));
    // With no draw to take the date from, the end date is the clock's today; with a history it is
    // the day of the latest draw.
    EXPECT_EQ(form.sitzung().endDatum(), kHeute);
    EXPECT_EQ(kind<QLineEdit>(form, "ProxyPortEdit")->text(), QStringLiteral("80"));
    EXPECT_EQ(kind<QLabel>(form, "LosnummerLabel")->text(), QStringLiteral("Scheinnummer?"));
    EXPECT_TRUE(form.sitzung().PruefungAktiv);
    EXPECT_EQ(form.sitzung().maxBerechnungslaeufe, 50000);

    const QStringList seiten = {"Lottotipp", "Berechnung", "Diagramm", "Datenbank", "Internet-Optionen"};
    ASSERT_EQ(form.seiten()->count(), seiten.size());
    for (int i = 0; i < seiten.size(); ++i) EXPECT_EQ(form.seiten()->tabText(i), seiten[i]);

    // Every control of the settings tables exists with its default.
    const QList<int> kAn = {3, 4, 5, 9, 10, 14, 16, 17, 18, 23, 24, 27, 28, 34};
    for (int nr = 1; nr <= 35; ++nr) {
        // There is no box 21; the other numbers up to 35 must all exist.
        if (nr == 21) continue;
        auto* box = form.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(nr));
        ASSERT_NE(box, nullptr) << nr;
        EXPECT_EQ(box->isChecked(), kAn.contains(nr)) << nr;
    }
    // The entry at index 0 is only a filler, so that standard[nr] belongs to UpDown nr:
    // standard[2] is 250.
    const int standard[22] = {0, 50, 250, 2, 0, 1, 5, 50, 6, 0, 2, 2, 30, 30, 20, 2, 2, 3, 10, 1, 4, 100};
    for (int nr = 1; nr <= 21; ++nr) {
        auto* spin = form.findChild<QSpinBox*>(QStringLiteral("UpDown%1").arg(nr));
        ASSERT_NE(spin, nullptr) << nr;
        EXPECT_EQ(spin->value(), standard[nr]) << nr;
    }
    QStringList editNamen;
    // The numbering of the edits has gaps. The four ranges hold 36, 14, 21 and 14 names, together
    // the 85 checked below.
    for (const auto& [von, bis] : {std::pair{1, 36}, {42, 55}, {57, 77}, {94, 107}}) {
        for (int nr = von; nr <= bis; ++nr) editNamen << QStringLiteral("Edit%1").arg(nr);
    }
    ASSERT_EQ(editNamen.size(), 85);
    for (const QString& name : editNamen) {
        auto* edit = form.findChild<QLineEdit*>(name);
        ASSERT_NE(edit, nullptr) << name.toStdString();
        // Edit36 is the one field that is not part of a tip line, and the only one with a default
        // text. The other 84 are twelve lines of seven fields.
        EXPECT_EQ(edit->text(), name == QLatin1String("Edit36") ? QStringLiteral("5") : QString());
    }
    EXPECT_EQ(LottotippSeite::feldnamen(6).first(), QStringLiteral("Edit42"));
    EXPECT_EQ(LottotippSeite::feldnamen(12).last(), QStringLiteral("Edit107"));
}

TEST(TForm1, StartShowsTheLatestDrawAndClosingStoresTheSettings) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    zweiZiehungen(env);
    {
        // Written before the window exists, because the settings are read during its start-up.
        auto key = schluessel();
        key.writeInteger(QStringLiteral("Sprache"), 9);
        key.writeString(QStringLiteral("Losnummer"), QStringLiteral("0815"));
        // Within the last seven days: falls back to the minimum at start.
        key.writeBinary(QStringLiteral("DateTimePicker2"),
                        TDateTime::toBytes(TDateTime::fromDate(kHeute.addDays(-2))));
        key.sync();
    }
    {
        TForm1 form;
        starten(form);
        EXPECT_TRUE(dialoge.messages.isEmpty());
        EXPECT_EQ(form.sitzung().aktuelleZiehung().position, 1);
        // QS is the sum of the seven numbers: 40 + 3 + 17 + 8 + 25 + 1 + 12 = 106.
        EXPECT_EQ(kind<QLabel>(form, "QSLabel")->text(), QStringLiteral("QS: 106"));
        EXPECT_TRUE(kind<QLabel>(form, "ZiehungLabel")->text().endsWith(
            QStringLiteral("10.01.24    40  3  17  8  25  1  12")));
        EXPECT_EQ(kind<QLabel>(form, "ZiehungsleisteLabel")->text(), kind<QLabel>(form, "ZiehungLabel")->text());
        EXPECT_EQ(form.sitzung().endDatum(), QDate(2024, 1, 10));
        // The stored date was 12.03.2024, two days before the clock's today, and has been replaced
        // by the minimum.
        EXPECT_EQ(form.sitzung().startDatum(), QDate(2011, 5, 22));
        EXPECT_EQ(kind<QLabel>(form, "LosnummerLabel")->text(), QStringLiteral("Schein Nr : 0815"));
        // Changed only after the start, so the value 1 found in the store below must have been
        // written on closing.
        kind<QCheckBox>(form, "CheckBox2")->setChecked(true);
        form.close();
    }
    const auto key = schluessel();
    // A language number without a language also survives a full start and close.
    EXPECT_EQ(key.readInteger(QStringLiteral("Sprache")).value, 9);
    EXPECT_EQ(key.readInteger(QStringLiteral("Chekcbox2")).value, 1);
    EXPECT_EQ(key.readString(QStringLiteral("Losnummer")).value, QStringLiteral("0815"));
}

// A stored start date within the last seven days falls back to the
// minimum; seven days ago is not within them.
TEST(TForm1, AStartDateWithinTheLastSevenDaysFallsBack) {
    // Counted from 14.03.2024, seven days back is 07.03.2024 and stays, while six days back is
    // 08.03.2024 and falls back.
    const struct {
        int tageZurueck;
        bool bleibt;
    } faelle[] = {{8, true}, {7, true}, {6, false}, {0, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tageZurueck);
        // A new environment for each case, so that no date stored by the previous one is found.
        TempEnvironment env;
        ScriptedDialogs dialoge;
        const QDate gespeichert = kHeute.addDays(-f.tageZurueck);
        {
            auto key = schluessel();
            key.writeBinary(QStringLiteral("DateTimePicker2"), TDateTime::toBytes(TDateTime::fromDate(gespeichert)));
            key.sync();
        }
        TForm1 form;
        starten(form);
        EXPECT_EQ(form.sitzung().startDatum(), f.bleibt ? gespeichert : QDate(2011, 5, 22));
        // The picker must show the replaced date as well, not the one that was stored.
        EXPECT_EQ(kind<QDateEdit>(form, "DateTimePicker2")->date(), form.sitzung().startDatum());
    }
}

// The window on its own shows a date's draw the one way the wired window
// does: the first of several records with three blanks after the date.
TEST(TForm1, TheDrawOfADateIsShownTheSameWayWithoutTheTipCheck) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    zweiZiehungen(env);
    TForm1 form;
    // Shown without starten, so neither verdrahten nor the test clock is involved and the window
    // has to find the draw by itself.
    form.show();
    QApplication::processEvents();
    QApplication::processEvents();
    // The draw shown is the first one on or after the day, or the last one if there is none.
    // 01.01. leads to 06.01., 07.01. to 10.01., and a day in 2030 also to 10.01. Only the draw at
    // position 0 gets three blanks.
    const struct {
        QDate tag;
        int position;
        int blanke;
    } faelle[] = {{QDate(2024, 1, 1), 0, 3}, {QDate(2024, 1, 7), 1, 2}, {QDate(2030, 1, 1), 1, 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tag.toString().toStdString());
        form.BewertungZumDatum(f.tag);
        EXPECT_EQ(form.sitzung().aktuelleZiehung().position, f.position);
        EXPECT_EQ(kind<QLabel>(form, "ZiehungLabel")->text(),
                  Ziehungszeile(form.sitzung().aktuelleZiehung().ziehung, f.blanke));
        // The end date follows the draw that was found, not the day asked for: asking for
        // 01.01.2024 sets it to 06.01.2024.
        EXPECT_EQ(form.sitzung().endDatum(), form.sitzung().aktuelleZiehung().ziehung.tag());
    }
    EXPECT_TRUE(dialoge.messages.isEmpty());
}

TEST(TForm1, CoupledUpDownsLimitEachOtherOnClick) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    TForm1 form;
    starten(form);
    auto* u15 = kind<QSpinBox>(form, "UpDown15");
    auto* u16 = kind<QSpinBox>(form, "UpDown16");
    u16->setValue(4);
    // Setting a value from code is not enough here; the limit is expected after a click on the
    // box.
    QTest::mouseClick(u15, Qt::LeftButton);
    EXPECT_EQ(u15->maximum(), 2);
    // Five steps up would pass the new maximum, and the box stops at 2.
    u15->stepBy(5);
    EXPECT_EQ(u15->value(), 2);

    auto* u3 = kind<QSpinBox>(form, "UpDown3");
    auto* u9 = kind<QSpinBox>(form, "UpDown9");
    u9->setValue(1);
    QTest::mouseClick(u9, Qt::LeftButton);
    EXPECT_EQ(u3->minimum(), 1);
    // Press and release are sent separately to show that the limit of the partner is already set
    // when the button goes down, before the value can change.
    QTest::mousePress(u3, Qt::LeftButton);
    EXPECT_EQ(u9->maximum(), 2);
    QTest::mouseRelease(u3, Qt::LeftButton);
}

TEST(TForm1, AStoredSizeBeyondTheScreenIsBoundedByIt) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    {
        auto key = schluessel();
        key.writeInteger(QStringLiteral("height"), 16777215);
        key.writeInteger(QStringLiteral("width"), 16777215);
        key.sync();
    }
    TForm1 form;
    starten(form);
    const QSize platz = form.screen()->availableGeometry().size();
    // On a screen smaller than the layout's minimum the window cannot shrink to fit, so the larger
    // of the two sizes is the bound.
    const QSize mindestens = form.minimumSizeHint();
    EXPECT_LE(form.width(), std::max(platz.width(), mindestens.width()));
    EXPECT_LE(form.height(), std::max(platz.height(), mindestens.height()));
}

TEST(TForm1, OnlyHeightChangesScaleTheFonts) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    TForm1 form;
    starten(form);
    auto* label = kind<QLabel>(form, "TippLabel1");
    // Taken after the start, so that any scaling done while the window was first shown is already
    // included.
    const qreal grund = label->font().pointSizeF();
    form.resize(form.width() + 200, form.height());
    QApplication::processEvents();
    // An exact comparison is possible because a change in width alone must not touch the font at
    // all.
    EXPECT_EQ(label->font().pointSizeF(), grund);
    form.resize(form.width(), form.height() * 3 / 2);
    QApplication::processEvents();
    // The tolerance is needed because the new height is a whole number: a height of 701 becomes
    // 1051, not 1051.5.
    EXPECT_NEAR(label->font().pointSizeF(), grund * 1.5, 0.2);
}

TEST(TForm1, HintsShowInTheSecondStatusPanel) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    TForm1 form;
    starten(form);
    auto* label = kind<QLabel>(form, "TippLabel3");
    QEvent enter(QEvent::Enter);
    // sendEvent delivers the event before it returns, so the panel can be checked at once and no
    // real pointer is needed.
    QApplication::sendEvent(label, &enter);
    EXPECT_EQ(form.statusText(1), QStringLiteral("Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!"));

    // It goes when the pointer leaves, and follows a new language while it rests.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_EQ(form.statusText(1), QString());
    QApplication::sendEvent(label, &enter);
    // The new hint is set by hand, as no language files exist here. The pointer still counts as
    // resting on the label, so choosing a language must make the panel read the hint again.
    label->setToolTip(QStringLiteral("If \"Line\" is red, this line is not calculated again!"));
    form.findChild<QAction*>(QStringLiteral("EnglischMenu"))->trigger();
    EXPECT_EQ(form.statusText(1), label->toolTip());
}

TEST(TForm1, HintsAndMessagesDoNotEraseEachOther) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    TForm1 form;
    starten(form);
    auto* label = kind<QLabel>(form, "TippLabel3");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(label, &enter);
    // A command reports while the pointer rests on a control.
    form.setStatusText(1, Meldung(26));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    // Leaving takes away only the hint. The message was written over it in the meantime and has to
    // stay.
    EXPECT_EQ(form.statusText(1), Meldung(26));

    // A status tip goes to the second panel and leaves the first alone.
    form.setStatusText(0, QStringLiteral("17.12.2025"));
    QStatusTipEvent tipp(label->toolTip());
    QApplication::sendEvent(label, &tipp);
    // QMainWindow would normally show a status tip as a temporary message of the status bar, which
    // hides the ordinary panels. An empty currentMessage and a visible first panel show that the
    // window handled the tip itself.
    EXPECT_TRUE(form.statusBar()->currentMessage().isEmpty());
    EXPECT_EQ(form.statusText(1), label->toolTip());
    EXPECT_TRUE(form.statusLabel(0)->isVisible());
    form.setStatusText(1, Meldung(16));
    // An empty tip is Qt's signal that the tip is over; it must not clear the message set since
    // then.
    QStatusTipEvent weg{QString()};
    QApplication::sendEvent(label, &weg);
    EXPECT_EQ(form.statusText(1), Meldung(16));
}

TEST(TForm1, AnEmptiedStatusPanelNoLongerAnnouncesItsOldText) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    TForm1 form;
    starten(form);
    QLabel* panel = form.statusLabel(1);
    form.setStatusText(1, QStringLiteral("Tipps wurden neu berechnet"));
    // repaint paints immediately, unlike update, so the accessible name is read after the panel
    // has dealt with its new text.
    panel->repaint();
    EXPECT_EQ(panel->accessibleName(), QStringLiteral("Tipps wurden neu berechnet"));
    form.setStatusText(1, QString());
    panel->repaint();
    // The empty text needs its own check: a panel that sets the name only when there is something
    // to draw would go on announcing the old message.
    EXPECT_EQ(panel->accessibleName(), QString());
}

TEST(TForm1, EveryControlHasAnAccessibleName) {
    TempEnvironment env;
    TForm1 form;
    // The constructor alone builds the controls, so the window is neither wired nor shown.
    for (auto* w : form.findChildren<QWidget*>()) {
        const bool steuerung = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                               qobject_cast<QAbstractSpinBox*>(w);
        if (!steuerung || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        // The editor inside a spin box or date field is a line edit of its own; its name is
        // expected on the surrounding box, which this loop visits separately.
        if (w->parentWidget() && qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
        // The loop goes on after a failure, so one run lists every control without a name.
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
}

namespace {
// Catches what the window asks the desktop to open, while it lives.
class UrlFaenger : public QObject {
    Q_OBJECT
public:
    // Qt calls the slot by its name, so the string must match oeffnen exactly, and the class needs
    // Q_OBJECT and the moc file included at the end. A scheme has one handler at a time, so only
    // one catcher should exist at once.
    UrlFaenger() {
        for (const char* schema : kSchemata) QDesktopServices::setUrlHandler(QString::fromLatin1(schema), this, "oeffnen");
    }
    ~UrlFaenger() override {
        // Ends the registration together with the object, so that Qt does not go on sending
        // addresses to it in later tests.
        for (const char* schema : kSchemata) QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
    }
    QList<QUrl> urls;
public slots:
    void oeffnen(const QUrl& url) { urls << url; }

private:
    // Constructor and destructor walk the same list. An address with a scheme that is not in it
    // would go to the real desktop.
    static constexpr const char* kSchemata[] = {"file", "https"};
};
}  // namespace

TEST(TForm1, DocumentationAndLinksOpenWithTheDesktop) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    // Declared before the window, so it still catches addresses while the window is being
    // destroyed.
    UrlFaenger faenger;
    TForm1 form;
    starten(form);
    auto* doku = form.findChild<QAction*>(QStringLiteral("DokumentationMenu"));
    doku->trigger();
    EXPECT_TRUE(faenger.urls.isEmpty());  // no file, nothing happens
    Fixtures::writeBytes(env.path(QStringLiteral("Zahlorak.pdf")), "%PDF-1.4");
    // The same action works once the file is there, so its existence is looked up on each call and
    // not remembered from the start.
    doku->trigger();
    ASSERT_EQ(faenger.urls.size(), 1);
    EXPECT_EQ(faenger.urls[0], QUrl::fromLocalFile(env.path(QStringLiteral("Zahlorak.pdf"))));

    auto* partner = form.findChild<QLabel*>(QStringLiteral("LinkLabel3"));
    QTest::mouseClick(partner, Qt::LeftButton);
    ASSERT_EQ(faenger.urls.size(), 2);
    // The expected address is asked from the window, so the test checks which link is opened and
    // stays valid when the address changes.
    EXPECT_EQ(faenger.urls[1], QUrl(form.adresse(QStringLiteral("Partnerseite"))));
}


TEST(TForm1, NothingOnTheTipPageIsCutOffAtTheStartSize) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    TForm1 form;
    starten(form);
    for (auto* w : form.lottotippSeite()->findChildren<QWidget*>()) {
        // Widgets on a covered tab page count as not visible. The tip page must therefore be the
        // current one after the start, or the loop would check nothing.
        if (!w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        // A widget narrower than its minimum size hint cannot show its whole content.
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
    }
}

TEST(TForm1, LocksLinksAndBannersWorkFromTheKeyboard) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    UrlFaenger faenger;
    TForm1 form;
    starten(form);
    form.activateWindow();

    auto* reihe = kind<QLabel>(form, "TippLabel2");
    EXPECT_NE(reihe->focusPolicy(), Qt::NoFocus);
    // Each key toggles the lock, so the second one undoes the first. The state is read anew before
    // each key and compared with that, not with a fixed value.
    for (const Qt::Key taste : {Qt::Key_Space, Qt::Key_Return}) {
        const bool vorher = form.sitzung().tippSatz().zeile(2).Gesperrt;
        QTest::keyClick(reihe, taste);
        EXPECT_NE(form.sitzung().tippSatz().zeile(2).Gesperrt, vorher) << taste;
    }

    struct Fall {
        const char* label;
        const char* adresse;
    };
    for (const Fall& f : {Fall{"LinkLabel1", "Link1"}, Fall{"LinkLabel3", "Partnerseite"},
                          Fall{"BannerLabel2", "Produktseite"}}) {
        faenger.urls.clear();
        auto* link = kind<QLabel>(form, f.label);
        // Labels take no focus by default; without a focus policy the key below would work in the
        // test but a user could not reach the link.
        EXPECT_NE(link->focusPolicy(), Qt::NoFocus) << f.label;
        QTest::keyClick(link, Qt::Key_Return);
        // Exactly one address for one key press; the list was emptied before the case, so an
        // address opened twice would be noticed.
        ASSERT_EQ(faenger.urls.size(), 1) << f.label;
        EXPECT_EQ(faenger.urls[0], QUrl(form.adresse(QString::fromLatin1(f.adresse)))) << f.label;
    }

    // F1 opens the guide.
    faenger.urls.clear();
    Fixtures::writeBytes(env.path(QStringLiteral("Zahlorak.pdf")), "%PDF-1.4");
    // Sent to the window itself and not to a control, so the key has to work independently of any
    // particular page.
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_EQ(faenger.urls, QList<QUrl>({QUrl::fromLocalFile(env.path(QStringLiteral("Zahlorak.pdf")))}));

    // Tab goes from the proxy server to its port.
    form.seiten()->setCurrentWidget(form.internetSeite());
    auto* server = kind<QLineEdit>(form, "ProxyHostEdit");
    // A widget on a hidden page cannot take the focus, which is why the page is brought to the
    // front first.
    server->setFocus();
    QTest::keyClick(server, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), kind<QLineEdit>(form, "ProxyPortEdit"));

    // Ctrl+Q closes the window.
    EXPECT_TRUE(form.isVisible());
    // Kept for the end, because closing hides the window. The object itself lives on until the end
    // of the test, so it can still be asked.
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form.isVisible());
}

#include "tform1_test.moc"
