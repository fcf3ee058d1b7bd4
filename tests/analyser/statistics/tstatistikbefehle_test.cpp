/*
 * Runs the statistic commands through the complete window: a history file is written, the window
 * is wired and shown, and controls are clicked or ausfuehren() is called directly. The tests then
 * read the bars, the caption and the page in front back from the widgets, which they find by
 * object name. ScriptedDialogs collects the messages, so a test can demand silence or a particular
 * text. The history has to be written before the start-up events run, because the first chart is
 * drawn from it.
 */
#include "analyser/shell/tsitzung.h"
#include "analyser/history/tziehungsarchiv.h"
#include "analyser/texte/meldung.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/app/verdrahtung.h"
#include "analyser/statistics/ui/tdiagramm.h"
#include "analyser/statistics/ui/tstatistikbefehle.h"
#include "tests/analyser/tips/tipptexte.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

const QString kUeberfaellig = QStringLiteral(
    "Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?");

// Three draws (cross sums 28, 112, 91) and the window started over them.
class StatistikBefehleTest : public ::testing::Test {
protected:
    // The eighth value of each draw is its super digit. File, wiring, showing and event processing
    // have to come in this order, since the start-up statistic reads the file. The second round of
    // events handles what the first may have queued.
    void SetUp() override {
        Fixtures::writeHistory(env.path(QStringLiteral("ZahlenTir7.dat")),
                               {{QDate(2024, 1, 6), {1, 2, 3, 4, 5, 6, 7, 1}},
                                {QDate(2024, 1, 10), {4, 5, 6, 7, 20, 30, 40, 2}},
                                {QDate(2024, 1, 13), {10, 11, 12, 13, 14, 15, 16, 3}}});
        befehle = verdrahten(form);
        form.show();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QChart* chart() const { return form.findChild<QChartView*>(QStringLiteral("Chart1"))->chart(); }
    // The bars of the chart's first series.
    QList<int> balken() const {
        // value(0) gives a null pointer when the chart has no series, and the cast passes null on,
        // so an empty chart ends in an empty list.
        auto* serie = qobject_cast<QBarSeries*>(chart()->series().value(0));
        QList<int> werte;
        if (!serie || serie->barSets().isEmpty()) return werte;
        for (int i = 0; i < serie->barSets()[0]->count(); ++i) {
            werte << static_cast<int>(serie->barSets()[0]->at(i));
        }
        return werte;
    }
    QString beschriftung() const {
        return form.findChild<QLabel*>(QStringLiteral("DiagrammLabel"))->text();
    }
    // The page is identified as the parent of the chart view, which makes it comparable with the
    // current widget of seiten().
    QWidget* diagrammseite() const { return form.findChild<QChartView*>("Chart1")->parentWidget(); }
    // Clicks a control by object name, whatever its widget class. A missing control ends this
    // helper but not the calling test, whose own checks still run.
    void klicken(const QString& name) {
        QWidget* w = form.findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        EXPECT_TRUE(w->isEnabled()) << name.toStdString();
        // The control's page (and sub-page) is in front, as when the user
        // clicks it; a tab page's parent is the tab widget's page stack.
        for (QWidget* p = w; p->parentWidget(); p = p->parentWidget()) {
            // The grandparent may be null near the top of the window, which the cast turns into
            // null. The index check makes sure that p really is a page. The walk goes on to the
            // top, so an inner tab and the outer one around it both come to the front.
            auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget());
            if (tabs && tabs->indexOf(p) >= 0) tabs->setCurrentWidget(p);
        }
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

    // Members are constructed in this order, so environment and dialog script are in place before
    // the window, and they are destroyed only after it.
    TempEnvironment env;
    ScriptedDialogs dialoge;
    TForm1 form;
    // Filled by SetUp(); holds the command objects through which the tests reach the statistics
    // and their diagram.
    TBefehle befehle;
};

// The expected counts for the three draws, with number n at index n - 1. 4 to 7 occur in the first
// and the second draw, the other 13 numbers once, which makes 13 + 4 * 2 = 21 drawn numbers.
QList<int> zahlenverteilung() {
    QList<int> w(49, 0);
    for (int n : {1, 2, 3, 10, 11, 12, 13, 14, 15, 16, 20, 30, 40}) w[n - 1] = 1;
    for (int n : {4, 5, 6, 7}) w[n - 1] = 2;
    return w;
}

}  // namespace

TEST_F(StatistikBefehleTest, StartUpEndsWithTheNumberDistribution) {
    EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join('|').toStdString();
    EXPECT_EQ(balken(), zahlenverteilung());
    // The average cross sum: (28 + 112 + 91) / 3 = 77.
    EXPECT_EQ(beschriftung(), QStringLiteral("Zahlenverteilung     Ziehungen: 3    Quersumme: 77"));
    // Drawing the first chart must not take the user away from the page the window starts on.
    EXPECT_NE(form.seiten()->currentWidget(), diagrammseite());
    ASSERT_EQ(chart()->series().size(), 1);  // the second series is hidden
    // The prime bars are red.
    auto* serie = qobject_cast<QBarSeries*>(chart()->series()[0]);
    ASSERT_NE(serie, nullptr);
    ASSERT_FALSE(serie->barSets().isEmpty());
    QBarSet* satz = serie->barSets()[0];
    // Sorted, so that the check does not depend on the order in which the chart reports the
    // selected bars.
    QList<int> rot = satz->selectedBars();
    std::sort(rot.begin(), rot.end());
    // Indexes, each one less than its prime: 1 stands for 2 and 46 for 47.
    EXPECT_EQ(rot, (QList<int>{1, 2, 4, 6, 10, 12, 16, 18, 22, 28, 30, 36, 40, 42, 46}));
    // Null means that no override cursor is left behind once the statistic is done.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_NE(befehle.statistik, nullptr);
}

TEST_F(StatistikBefehleTest, EveryCommandRunsItsStatistic) {
    const QString verteilung = QStringLiteral("Zahlenverteilung     Ziehungen: 3    Quersumme: 77");
    const QString quersummen = QStringLiteral("Quersummenverteilung     Ziehungen: 3    Quersumme: 77");
    // Groups are runs of neighbouring numbers. The draws contain runs of 7, 4 and 7 numbers, which
    // give 6 + 3 + 6 = 15 pairs, 5 + 2 + 5 = 12 triples and 4 + 1 + 4 = 9 fours.
    const QString paare = QStringLiteral("Ziehungen: 3     Paare gefunden : 15");
    const QString dreier = QStringLiteral("Ziehungen: 3     Dreier gefunden : 12");
    const QString vierer = QStringLiteral("Ziehungen: 3     Vierer gefunden : 9");
    // 8 primes, 9 odd and 12 even numbers among the 21 drawn.
    const QString primzahlen = QStringLiteral("Anzahl der Primzahlen pro Tipp bei 3 Ziehungen. 38% waren Primzahlen.");
    const QString ungerade =
        QStringLiteral("Anzahl der ungeraden Zahlen pro Tipp bei 3 Ziehungen.  43% waren Ungerade.");
    const QString gerade = QStringLiteral("Anzahl der geraden Zahlen pro Tipp bei 3 Ziehungen.  57% waren Gerade.");
    // Every command ends with the chart page in front: the chart page's own
    // buttons are on it, the others bring it there.
    const struct {
        const char* name;
        QString beschriftung;
        int balken;
    } faelle[] = {
        {"VerteilungButton", verteilung, 49},
        {"AusstehendeButton", kUeberfaellig, 49},
        {"QSButton", quersummen, 112 - 28 + 1},
        {"ZweierButton", paare, 48},
        {"DreierButton", dreier, 47},
        {"ViererButton", vierer, 49},
        {"PaareSuchenButton", paare, 48},
        {"DreierSuchenButton", dreier, 47},
        {"ViererSuchenButton", vierer, 49},
        {"AusstehendeButton2", kUeberfaellig, 49},
        {"VerteilungPfeil", verteilung, 49},
        {"AusstehendePfeil", kUeberfaellig, 49},
        {"PaarePfeil", paare, 48},
        {"DreierPfeil", dreier, 47},
        {"ViererPfeil", vierer, 49},
        {"PaarePfeil2", paare, 48},
        {"PaareLinkLabel", paare, 48},
        {"DreierLinkLabel", dreier, 47},
        {"ViererLinkLabel", vierer, 49},
        {"QuersummeLinkLabel", quersummen, 112 - 28 + 1},
        {"QuersummePfeil", quersummen, 112 - 28 + 1},
        {"PrimzahlenButton", primzahlen, 8},
        {"UngeradeButton", ungerade, 8},
        {"GeradeButton", gerade, 8},
        {"PrimzahlenPfeil", primzahlen, 8},
        {"UngeradePfeil", ungerade, 8},
        {"GeradePfeil", gerade, 8},
        {"TippverteilungButton", QStringLiteral("Zahlenverteilung des Tippes"), 49},
    };
    // The cases share one window, so page and chart are reset for each. Otherwise a control that
    // does nothing could pass on what the case before it left, as many neighbouring rows expect
    // the same caption.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        form.seiten()->setCurrentIndex(0);
        // A different chart first, so that each command visibly replaces it.
        befehle.statistik->diagramm().zeichnen({});
        klicken(QString::fromLatin1(f.name));
        EXPECT_EQ(beschriftung(), f.beschriftung);
        // Compares the number of bars only. For the cross sums it is the span from 28 to 112, both
        // included, which is 85.
        EXPECT_EQ(balken().size(), f.balken);
        EXPECT_EQ(form.seiten()->currentWidget(), diagrammseite());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // Checked once after the loop: none of the commands may have opened a message.
    EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join('|').toStdString();
}

TEST_F(StatistikBefehleTest, AGroupSearchLeavesTheLastCountedNumbersInTheCurrentDraw) {
    // A copy, because the search changes the object that the session hands out.
    const TAktuelleZiehung vorher = form.sitzung().aktuelleZiehung();
    ASSERT_EQ(vorher.position, 2);
    // This picker sets the end of the period. With 10.01. as the end, the third draw drops out.
    form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(QDate(2024, 1, 10));
    klicken(QStringLiteral("ZweierButton"));
    // Runs of 7 and 4 numbers give 6 + 3 = 9 pairs.
    EXPECT_EQ(beschriftung(), QStringLiteral("Ziehungen: 2     Paare gefunden : 9"));
    const TAktuelleZiehung& danach = form.sitzung().aktuelleZiehung();
    // The numbers now come from the draw of 10.01., while date, super digit and position still
    // belong to the draw that was current before. Code that reads the current draw after a search
    // must expect this mixture.
    EXPECT_EQ(danach.ziehung.Zahlen, (std::array<std::uint8_t, 7>{4, 5, 6, 7, 20, 30, 40}));
    EXPECT_EQ(danach.ziehung.Datum, vorher.ziehung.Datum);
    EXPECT_EQ(danach.ziehung.Superzahl, vorher.ziehung.Superzahl);
    EXPECT_EQ(danach.position, vorher.position);
}

TEST_F(StatistikBefehleTest, AnUnreadableHistoryKeepsTheChartAndSaysWhy) {
    // Removed while the window is open, after the start-up chart was drawn. The command fails
    // because it reads the file again and does not rely on the earlier reading.
    ASSERT_TRUE(QFile::remove(env.path(QStringLiteral("ZahlenTir7.dat"))));
    klicken(QStringLiteral("ViererButton"));
    ASSERT_EQ(dialoge.messages.size(), 1);
    EXPECT_TRUE(dialoge.messages[0].contains(QStringLiteral("ZahlenTir7.dat")))
        << dialoge.messages[0].toStdString();
    // The chart still shows the start-up distribution: a failed statistic draws nothing.
    EXPECT_EQ(balken(), zahlenverteilung());
    // The cursor has to be restored on the failing path as well.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(StatistikBefehleTest, ThePeriodWithoutDrawsSaysSo) {
    // This picker sets the start of the period, here one day after the last draw.
    form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker2"))->setDate(QDate(2024, 1, 14));
    klicken(QStringLiteral("VerteilungButton"));
    EXPECT_EQ(beschriftung(), QStringLiteral("Zahlenverteilung     Ziehungen: 0"));
    // The number distribution keeps its 49 bars at zero. The cross sums have no smallest and
    // largest value to span without a draw, so their chart is empty. Neither caption gives an
    // average then, and no message appears.
    EXPECT_EQ(balken(), QList<int>(49, 0));
    klicken(QStringLiteral("QSButton"));
    EXPECT_EQ(beschriftung(), QStringLiteral("Quersummenverteilung     Ziehungen: 0"));
    EXPECT_TRUE(balken().isEmpty());
    EXPECT_TRUE(dialoge.messages.isEmpty());
}

TEST_F(StatistikBefehleTest, OnlyTheOverdueStatisticsAndTheGroupSearchesBringTheChartPage) {
    using A = TStatistikArt;
    // Calls ausfuehren() directly, so the page can change only through the command itself. It also
    // covers the two super digit statistics, which the table of clicks does not contain. Those
    // that stay on the page still draw: their bars are replaced in the background.
    const struct {
        TStatistikArt art;
        int balken;
        bool diagrammseite;
    } faelle[] = {
        {A::Zahlenverteilung, 49, false},     {A::AusstehendeZahlen, 49, true},
        {A::Quersummenverteilung, 85, false}, {A::SuperzahlHaeufigkeit, 10, false},
        {A::SuperzahlAusstehend, 10, true},   {A::Paare, 48, true},
        {A::Dreier, 47, true},                {A::Vierer, 49, true},
        {A::Primzahlen, 8, true},             {A::Ungerade, 8, true},
        {A::Gerade, 8, true},                 {A::Tippverteilung, 49, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.art));
        // Leaves the chart page first, so that the comparison below can tell whether the command
        // brought it back.
        form.seiten()->setCurrentIndex(0);
        const auto ergebnis = befehle.statistik->ausfuehren(f.art);
        ASSERT_TRUE(ergebnis.has_value());
        // The returned result and the bars read from the chart have to agree in number.
        EXPECT_EQ(ergebnis->balken.size(), f.balken);
        EXPECT_EQ(balken().size(), f.balken);
        EXPECT_EQ(form.seiten()->currentWidget() == diagrammseite(), f.diagrammseite);
    }
}

// Fifteen years of draws from 28.05.2011 on: every statistic runs over them
// and draws, at design size and taller (the pictures of these are made by
// tirelo7_grab_pages).
TEST(StatistikLangeHistorie, EveryStatisticRunsOverFifteenYears) {
    // Uses no fixture, because the history differs; environment and dialogs still have to exist
    // before the window.
    TempEnvironment env;
    ScriptedDialogs dialoge;
    Fixtures::writeBytes(env.path(QStringLiteral("ZahlenTir7.dat")),
                         Fixtures::randomHistory(QDate(2011, 5, 28), 1619));
    TForm1 form;
    const TBefehle befehle = verdrahten(form);
    form.resize(TForm1::DesignBreite, TForm1::DesignHoehe);
    form.show();
    QApplication::processEvents();
    QApplication::processEvents();
    // Brings the chart page forward by hand, since some of the statistics do not do so and would
    // otherwise be drawn out of sight.
    form.zeigeDiagrammSeite();
    for (TStatistikArt art : {TStatistikArt::Zahlenverteilung, TStatistikArt::AusstehendeZahlen,
                              TStatistikArt::Quersummenverteilung, TStatistikArt::SuperzahlHaeufigkeit,
                              TStatistikArt::SuperzahlAusstehend, TStatistikArt::Paare, TStatistikArt::Dreier,
                              TStatistikArt::Vierer, TStatistikArt::Primzahlen, TStatistikArt::Ungerade,
                              TStatistikArt::Gerade, TStatistikArt::Tippverteilung}) {
        SCOPED_TRACE(static_cast<int>(art));
        // A statistic that fails gives an empty optional, which ends the test here.
        ASSERT_TRUE(befehle.statistik->ausfuehren(art));
        QApplication::processEvents();
    }
    // Multiplies before dividing; 3 / 2 on its own would be 1 in integer arithmetic and leave the
    // size unchanged.
    form.resize(TForm1::DesignBreite * 3 / 2, TForm1::DesignHoehe * 3 / 2);
    QApplication::processEvents();
    // Draws once more, so that the larger layout is used for a new chart and not just for the one
    // resized.
    ASSERT_TRUE(befehle.statistik->ausfuehren(TStatistikArt::Zahlenverteilung));
    EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
}

TEST_F(StatistikBefehleTest, TheTipDistributionCountsTheRowsOnTheMainPage) {
    TSitzung& s = form.sitzung();
    // The first argument is the row number, counted from 1. Row 3 is left empty on purpose, so the
    // count has to stop after row 2.
    s.setTippFelder(1, texte({"3", "9", "17", "20", "31", "44", "49"}));
    s.setTippFelder(2, texte({"3", "4", "5", "6", "7", "8", "9"}));
    s.setTippFelder(4, texte({"40", "41", "42", "43", "44", "45", "46"}));  // after the empty row 3
    klicken(QStringLiteral("TippverteilungButton"));
    QList<int> soll(49, 0);
    // 3 and 9 stand in both counted rows. 44 stands in rows 1 and 4 and is expected once, which
    // shows that row 4 is ignored.
    for (int n : {3, 9}) soll[n - 1] = 2;
    for (int n : {17, 20, 31, 44, 49, 4, 5, 6, 7, 8}) soll[n - 1] = 1;
    EXPECT_EQ(balken(), soll);
    EXPECT_EQ(beschriftung(), QStringLiteral("Zahlenverteilung des Tippes"));
    EXPECT_EQ(form.seiten()->currentWidget(), diagrammseite());
}
