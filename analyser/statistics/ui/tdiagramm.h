#pragma once

#include "analyser/statistics/tstatistikergebnis.h"

#include <QObject>
#include <QPointer>

#include <QChartView>

class QBarSeries;
class QCategoryAxis;
class QLabel;

// The chart of the chart page: one chart with two bar series. A statistic is
// drawn into the first series, emptied first, and the second is hidden. The
// value axis is fixed to the statistic's range unless the statistic leaves
// it to the chart; the caption stands under the chart, in the page's caption
// label or else as the title of the category axis.
class TDiagramm : public QObject {
    Q_OBJECT
public:
    // Takes over the chart of the view; bar series and a value axis already
    // there are reused.
    explicit TDiagramm(QChartView* ansicht, QLabel* beschriftung = nullptr,
                       QObject* parent = nullptr);

    void zeichnen(const TStatistikErgebnis& ergebnis);
    // The second series is out of the chart while it is hidden; a chart
    // that compares two sets of bars brings it back.
    void zweiteZeigen();
    void zweiteVerbergen();

    QChartView* ansicht() const { return m_ansicht; }
    QBarSeries* ersteSerie() const { return m_erste; }
    QBarSeries* zweiteSerie() const { return m_zweite; }
    QCategoryAxis* werteachse() const { return m_werte; }
    QCategoryAxis* kategorieachse() const { return m_kategorien; }
    const TStatistikErgebnis& ergebnis() const { return m_ergebnis; }
    // The caption under the chart, as plain text.
    QString beschriftung() const { return m_ergebnis.beschriftung; }

    static QColor gruen();
    static QColor rot();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void einrichten();
    void werteachseSetzen();
    void vorlesbarMachen();
    // Numbers under the bars, as many as fit side by side.
    void kategorienBeschriften();
    // The caption in the largest font (up to the normal one) that fits.
    void beschriftungEinpassen();
    void hinweisZeigen(bool status, int index);
    double plotBreite() const;
    void schriftUebernehmen();
    // The view while it is whole: while the window closes, the view's events
    // and the chart's signals still arrive from its base class destructors,
    // when it is no longer a chart view.
    bool ansichtGanz() const;

    QPointer<QChartView> m_ansicht;
    QPointer<QObject> m_ansichtObjekt;  // the same view, reached without a cast
    QPointer<QLabel> m_beschriftung;
    QBarSeries* m_erste = nullptr;
    QBarSeries* m_zweite = nullptr;
    QCategoryAxis* m_kategorien = nullptr;
    QCategoryAxis* m_werte = nullptr;
    TStatistikErgebnis m_ergebnis;
};
