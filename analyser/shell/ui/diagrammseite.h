#pragma once

#include <QWidget>

class QAbstractButton;
class QBarSeries;
class QChart;
class QChartView;
class QDateEdit;
class QLabel;

// The "Diagramm" page: one bar chart with two series (the second hidden
// unless a statistic needs it), the chart commands and the start date of the
// evaluation period.
class DiagrammSeite : public QWidget {
    Q_OBJECT
public:
    explicit DiagrammSeite(QWidget* parent = nullptr);

    QChartView* ansicht() const { return m_ansicht; }
    QChart* chart() const;
    QBarSeries* serie(int nummer) const;  // 1 or 2
    QLabel* beschriftung() const { return m_beschriftung; }
    QDateEdit* startDatum() const { return m_start; }

    // The chart commands.
    struct Knoepfe {
        QAbstractButton* verteilung = nullptr;
        QAbstractButton* ausstehende = nullptr;
        QAbstractButton* quersummen = nullptr;
        QAbstractButton* paare = nullptr;
        QAbstractButton* dreier = nullptr;
        QAbstractButton* vierer = nullptr;
    };
    const Knoepfe& knoepfe() const { return m_knoepfe; }

private:
    QChartView* m_ansicht;
    QBarSeries* m_serie1;
    QBarSeries* m_serie2;
    QLabel* m_beschriftung;
    QDateEdit* m_start;
    Knoepfe m_knoepfe;
};
