/*
 * Draws statistic results with TDiagramm into a real QChartView and reads them back from the
 * chart's series, its axes and the text items in its scene. The results come from ergebnis(),
 * which builds small ones by hand, or from the statistics themselves, run over an archive written
 * for the test. Several tests call zeichnen() repeatedly on one diagram, so a later drawing must
 * fully replace the earlier one. Where layout or fonts matter, pending events are processed before
 * anything is read back.
 */
#include "analyser/statistics/gruppensuche.h"
#include "analyser/statistics/ui/tdiagramm.h"
#include "analyser/statistics/zahlenstatistik.h"
#include "tests/analyser/statistics/statistiktest.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QValueAxis>

namespace {

// The window's chart view at its design size, with the two series a chart
// page starts with.
class DiagrammTest : public StatistikTest {
protected:
    // Both series have to be in the chart before a TDiagramm is constructed, because the tests
    // expect it to take over these two objects. The chart owns them once they are added.
    void SetUp() override {
        ansicht.resize(590, 400);
        ansicht.chart()->addSeries(new QBarSeries);
        ansicht.chart()->addSeries(new QBarSeries);
        ansicht.show();
    }
    // Reads the bar heights back from the first bar set. A series without a bar set gives an empty
    // list, since indexing [0] would then be out of range.
    static QList<qreal> werte(QBarSeries* s) {
        QList<qreal> w;
        if (s->barSets().isEmpty()) return w;
        for (int i = 0; i < s->barSets()[0]->count(); ++i) w << s->barSets()[0]->at(i);
        return w;
    }

    QChartView ansicht;
};

// Positions run on from erste, and the bars at index 0, 3, 6 and so on are red. With ergebnis({5,
// 7, 9, 6}, 1, 5, 9) the positions are 1 to 4, and 1 and 4 are red. Min and Max are taken as given
// and not computed from the values.
TStatistikErgebnis ergebnis(QList<int> werte, int erste, int min, int max) {
    TStatistikErgebnis e;
    for (int i = 0; i < werte.size(); ++i) {
        e.balken.append({erste + i, werte[i], i % 3 == 0 ? Balkenfarbe::Rot : Balkenfarbe::Gruen});
    }
    e.Min = min;
    e.Max = max;
    e.beschriftung = QStringLiteral("Beschriftung");
    return e;
}

}  // namespace

TEST_F(DiagrammTest, DrawsIntoTheFirstSeriesAndHidesTheSecond) {
    // Taken before the diagram exists, so the pointers can show that no new series was created.
    const QList<QAbstractSeries*> vorher = ansicht.chart()->series();
    TDiagramm diagramm(&ansicht);
    // The window's series are reused.
    ASSERT_EQ(vorher.size(), 2);
    EXPECT_EQ(diagramm.ersteSerie(), vorher[0]);
    EXPECT_EQ(diagramm.zweiteSerie(), vorher[1]);
    // Fills and shows the second series, so that the drawings below have something to hide.
    diagramm.zweiteSerie()->append(new QBarSet(QStringLiteral("alt")));
    diagramm.zweiteZeigen();
    EXPECT_EQ(ansicht.chart()->series().size(), 2);
    EXPECT_TRUE(diagramm.zweiteSerie()->isVisible());
    // The first drawing has four bars with indexes 0 and 3 red. Anything it left behind would show
    // up below as a fourth value, a second bar set or a selected index 3.
    diagramm.zeichnen(ergebnis({5, 7, 9, 6}, 1, 5, 9));
    diagramm.zeichnen(ergebnis({3, 4, 2}, 0, 2, 4));

    // The hidden series leaves the chart's list, but the object lives on and is still reachable
    // through zweiteSerie().
    ASSERT_EQ(ansicht.chart()->series().size(), 1);
    auto* erste = qobject_cast<QBarSeries*>(ansicht.chart()->series()[0]);
    ASSERT_EQ(erste, vorher[0]);
    ASSERT_EQ(erste->barSets().size(), 1);
    EXPECT_EQ(werte(erste), (QList<qreal>{3, 4, 2}));
    EXPECT_TRUE(erste->isVisible());
    EXPECT_FALSE(diagramm.zweiteSerie()->isVisible());
    // Red bars are the selected ones of the set.
    QBarSet* satz = erste->barSets()[0];
    // selectedBars() holds indexes into the set, not positions. The two agree here because the
    // second result starts at position 0.
    EXPECT_EQ(satz->selectedBars(), (QList<int>{0}));
    EXPECT_EQ(satz->selectedColor(), TDiagramm::rot());
    EXPECT_EQ(satz->color(), TDiagramm::gruen());
    EXPECT_EQ(diagramm.kategorieachse()->titleText(), QStringLiteral("Beschriftung"));
    EXPECT_EQ(diagramm.kategorieachse()->categoriesLabels(), (QStringList{"0", "1", "2"}));
}

TEST_F(DiagrammTest, TheValueAxisIsTheRangeUnlessLeftToTheChart) {
    TDiagramm diagramm(&ansicht);
    // A fixed axis runs exactly from Min to Max, such as 280 to 321. If both are 1 it has no
    // height, so the top moves up to 2. An axis left to the chart may grow to a round number: 27
    // becomes 30, while 7 stays.
    const struct {
        const char* name;
        TStatistikErgebnis e;
        bool automatisch;
        double min, max;
    } faelle[] = {
        {"fixed range", ergebnis({280, 300, 321}, 1, 280, 321), false, 280, 321},
        {"all equal", ergebnis({1, 1, 1}, 1, 1, 1), false, 1, 2},
        {"left to the chart", ergebnis({0, 3, 7}, 1, 0, 7), true, 0, 7},
        {"left to the chart, rounded up", ergebnis({0, 13, 27}, 1, 0, 27), true, 0, 30},
    };
    // Each case is copied, because the flag is set on the result before it is drawn.
    for (auto f : faelle) {
        SCOPED_TRACE(f.name);
        f.e.werteachseAutomatisch = f.automatisch;
        diagramm.zeichnen(f.e);
        EXPECT_EQ(diagramm.werteachse()->min(), f.min);
        EXPECT_EQ(diagramm.werteachse()->max(), f.max);
    }
}

TEST_F(DiagrammTest, NumbersStandUnderTheBarsAsManyAsFit) {
    schreiben({{QDate(2024, 1, 7), {1, 2, 3, 4, 5, 6, 7}},
               {QDate(2024, 1, 10), {49, 48, 47, 46, 45, 44, 21}},
               {QDate(2024, 1, 13), {4, 5, 6, 8, 9, 20, 33}}});
    TDiagramm diagramm(&ansicht);
    const TZahlenstatistik statistik(archiv, zeitraum(QDate(2024, 1, 1), QDate(2024, 1, 31)),
                                     deutscheMeldung);
    // The group searches take this by reference and may write to it, so it cannot be const.
    TAktuelleZiehung aktuell;
    const TGruppensuche suche(archiv, zeitraum(QDate(2024, 1, 1), QDate(2024, 1, 31)),
                              deutscheMeldung);
    const struct {
        const char* name;
        TStatistikErgebnis e;
    } faelle[] = {
        {"zahlen", statistik.Zahlenverteilung().value},
        {"ausstehend", statistik.AusstehendeZahlen().value},
        {"quersummen", statistik.Quersummenverteilung().value},
        {"superzahl", statistik.SuperzahlHaeufigkeit().value},
        {"paare", suche.Paare(aktuell).value},
        {"vierer", suche.Vierer(aktuell).value},
        {"lange beschriftung", [] {
             TStatistikErgebnis e = ergebnis({1, 2, 3}, 1, 1, 3);
             e.beschriftung = QString(30, QLatin1Char('W')) + QStringLiteral("     ") +
                              QString(30, QLatin1Char('W'));
             return e;
         }()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        diagramm.zeichnen(f.e);
        // The chart lays out its labels and caption while events are processed; the scene is read
        // after that.
        QCoreApplication::processEvents();
        const QStringList labels = diagramm.kategorieachse()->categoriesLabels();
        ASSERT_FALSE(labels.isEmpty());
        // Every label names a bar's position, in order, evenly stepped.
        QStringList positionen;
        for (const TBalken& b : f.e.balken) positionen << QString::number(b.position);
        int vorige = -1;
        for (const QString& l : labels) {
            // An unknown label gives -1 and a repeated one gives the previous index, so both fail
            // the comparison. Starting vorige at -1 lets the first label be the first bar.
            const int i = static_cast<int>(positionen.indexOf(l));
            EXPECT_GT(i, vorige) << l.toStdString();
            vorige = i;
        }
        // What the chart shows: no label cut down to "...", the caption whole.
        QStringList sichtbar;
        for (QGraphicsItem* item : ansicht.scene()->items()) {
            auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            if (text && text->isVisible()) {
                // No-break spaces become plain ones, so a caption drawn with them still equals the
                // text of the result.
                sichtbar << text->toPlainText().replace(QChar(0x00A0), QLatin1Char(' '));
            }
        }
        // Compares whole entries: a text item counts as cut down when "..." is all it shows, and
        // the caption has to stand complete in a single item.
        EXPECT_FALSE(sichtbar.contains(QStringLiteral("..."))) << sichtbar.join('|').toStdString();
        EXPECT_TRUE(sichtbar.contains(f.e.beschriftung)) << sichtbar.join('|').toStdString();
        EXPECT_EQ(diagramm.beschriftung(), f.e.beschriftung);
    }
}

TEST_F(DiagrammTest, TheAxesFollowTheViewsFont) {
    TDiagramm diagramm(&ansicht);
    diagramm.zeichnen(ergebnis({3, 4, 2}, 1, 2, 4));
    // The font changes after the drawing and nothing is drawn again, so the axes have to pick up
    // the new size from the view itself.
    QFont gross = ansicht.font();
    gross.setPointSizeF(gross.pointSizeF() * 1.5);
    ansicht.setFont(gross);
    QCoreApplication::processEvents();
    EXPECT_EQ(diagramm.kategorieachse()->labelsFont().pointSizeF(), gross.pointSizeF());
    EXPECT_EQ(diagramm.werteachse()->labelsFont().pointSizeF(), gross.pointSizeF());
}
