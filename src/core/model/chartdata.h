// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QObject>
#include <QString>

namespace divoziz {

// What the chart page shows: bars, the value axis and the caption. The chart routines leave
// their result here, and the generator reads the bars and the axis range back from it.
class ChartData : public QObject
{
    Q_OBJECT

public:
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

    explicit ChartData(QObject* parent = nullptr);

    const std::vector<Bar>& bars() const { return m_bars; }
    int count() const { return static_cast<int>(m_bars.size()); }
    // The y of the bar at position p (counted from 0).
    int y(int position) const { return m_bars.at(static_cast<size_t>(position)).y; }
    int largestY() const;

    bool isAxisFixed() const { return m_fixed; }
    // The value axis as it stands: the fixed range, or 0 .. the largest y when automatic.
    int axisMinimum() const;
    int axisMaximum() const;

    QString caption() const { return m_caption; }
    // Value labels on the bars; switched off for good by the number distribution.
    bool valueMarks() const { return m_valueMarks; }

    // Writers, used by the chart routines.
    void clear();
    void append(int x, int y, Colour colour);
    // Fixed axis over the smallest..largest y of the bars appended.
    void setFixedAxisFromBars();
    void setAutomaticAxis();
    void setCaption(const QString& caption);
    void switchValueMarksOff();
    // Tells views that a routine has finished its picture.
    void publish();

Q_SIGNALS:
    void changed();

private:
    std::vector<Bar> m_bars;
    bool m_fixed = false;
    int m_minimum = 0;
    int m_maximum = 0;
    QString m_caption;
    bool m_valueMarks = true;
};

} // namespace divoziz
