// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QObject>
#include <QString>

namespace divoziz {

// A bar chart as a value: the bars in ascending x, the value axis and the caption. The chart
// routines compute it, the chart page shows it and the generator takes its statistics from it.
struct BarChart
{
    enum class Colour
    {
        Green, // the series colour, RGB 00 80 00
        Red,   // RGB FF 00 00
    };
    struct Bar
    {
        int x = 0;
        int y = 0;
        Colour colour = Colour::Green;
        friend bool operator==(const Bar&, const Bar&) = default;
    };

    std::vector<Bar> bars;
    bool fixedAxis = false;
    // The fixed range; an automatic axis runs from 0 to the largest y.
    int minimum = 0;
    int maximum = 0;
    QString caption;

    int count() const { return static_cast<int>(bars.size()); }
    // The y of the bar at position p (counted from 0).
    int y(int position) const { return bars.at(static_cast<size_t>(position)).y; }
    int largestY() const;
    // The value axis as it stands: the fixed range, or 0 .. the largest y when automatic.
    int axisMinimum() const { return fixedAxis ? minimum : 0; }
    int axisMaximum() const { return fixedAxis ? maximum : largestY(); }

    void append(int x, int y, Colour colour) { bars.push_back({x, y, colour}); }
    // Fixed axis over the smallest..largest y of the bars appended.
    void setFixedAxisFromBars();
    void setAutomaticAxis() { fixedAxis = false; }
};

// What the chart page shows: the last chart drawn and whether its bars carry value labels.
class ChartData : public QObject
{
    Q_OBJECT

public:
    using Colour = BarChart::Colour;
    using Bar = BarChart::Bar;

    explicit ChartData(QObject* parent = nullptr);

    const BarChart& chart() const { return m_chart; }
    const std::vector<Bar>& bars() const { return m_chart.bars; }
    int count() const { return m_chart.count(); }
    int y(int position) const { return m_chart.y(position); }
    int largestY() const { return m_chart.largestY(); }
    bool isAxisFixed() const { return m_chart.fixedAxis; }
    int axisMinimum() const { return m_chart.axisMinimum(); }
    int axisMaximum() const { return m_chart.axisMaximum(); }
    QString caption() const { return m_chart.caption; }
    // Value labels on the bars; switched off for good by the number distribution.
    bool valueMarks() const { return m_valueMarks; }

    // Draws `chart` in place of the last one.
    void show(const BarChart& chart);
    // Takes the bars away and keeps the axis and the caption.
    void clear() { m_chart.bars.clear(); }
    void append(int x, int y, Colour colour) { m_chart.append(x, y, colour); }
    void switchValueMarksOff() { m_valueMarks = false; }
    // Tells views that the picture is complete.
    void publish();

Q_SIGNALS:
    void changed();

private:
    BarChart m_chart;
    bool m_valueMarks = true;
};

} // namespace divoziz
