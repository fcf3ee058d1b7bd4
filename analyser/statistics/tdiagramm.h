#pragma once

#include "analyser/statistics/tstatistikergebnis.h"

#include <QObject>
#include <QPointer>

#include <QChartView>

class QBarSeries;
class QCategoryAxis;
class QValueAxis;

// The chart of the chart page: one chart with two bar series. A statistic is
// drawn into the first series, emptied first, and the second is hidden. The
// value axis is fixed to the statistic's range unless the statistic leaves
// it to the chart; the caption stands under the category axis.
class TDiagramm : public QObject {
    Q_OBJECT
public:
    // Takes over the chart of the view; bar series already there are reused.
    explicit TDiagramm(QChartView* ansicht, QObject* parent = nullptr);

    void zeichnen(const TStatistikErgebnis& ergebnis);
    // The second series is out of the chart while it is hidden; a chart
    // that compares two sets of bars brings it back.
    void zweiteZeigen();
    void zweiteVerbergen();

    QChartView* ansicht() const { return m_ansicht; }
    QBarSeries* ersteSerie() const { return m_erste; }
    QBarSeries* zweiteSerie() const { return m_zweite; }
    QValueAxis* werteachse() const { return m_werte; }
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
    // Numbers under the bars, as many as fit side by side.
    void kategorienBeschriften();
    // The caption in the largest font (up to the normal one) that fits.
    void beschriftungEinpassen();
    void hinweisZeigen(bool status, int index);
    double plotBreite() const;

    QPointer<QChartView> m_ansicht;
    QBarSeries* m_erste = nullptr;
    QBarSeries* m_zweite = nullptr;
    QCategoryAxis* m_kategorien = nullptr;
    QValueAxis* m_werte = nullptr;
    TStatistikErgebnis m_ergebnis;
};
