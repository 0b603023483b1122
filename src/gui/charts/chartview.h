// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>

class QBarSeries;
class QBarSet;
class QCategoryAxis;
class QValueAxis;

namespace divoziz {

class ChartData;

// The bar chart `Chart1`: one bar series whose bars, colours, value axis, caption and value
// marks are those of the model's chart data. It draws what the chart routines left there
// and computes nothing of its own.
class ChartView : public QChartView
{
    Q_OBJECT

public:
    explicit ChartView(const ChartData& chartData, QWidget* parent = nullptr);

    QBarSeries* series() const { return m_series; }
    QBarSet* bars() const { return m_bars; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void applyFonts();
    // Labels the number axis with every k-th x so that the labels do not overlap.
    void labelNumberAxis();

    const ChartData& m_data;
    QBarSeries* m_series = nullptr;
    QBarSet* m_bars = nullptr;
    QCategoryAxis* m_numberAxis = nullptr;
    QValueAxis* m_valueAxis = nullptr;
};

} // namespace divoziz
