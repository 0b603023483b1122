// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/charts/chartview.h"

#include <algorithm>

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QValueAxis>

#include "core/model/chartdata.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
// The room the chart's axis leaves on each side of a label.
constexpr int kLabelPadding = 4;

} // namespace

ChartView::ChartView(const ChartData& chartData, QWidget* parent)
    // The view owns the chart it is built with; one set later would orphan its default chart.
    : QChartView(new QChart, parent)
    , m_data(chartData)
{
    setObjectName(u"Chart1"_s);
    setRenderHint(QPainter::Antialiasing, false);

    QChart* chart = this->chart();
    chart->legend()->hide();
    chart->setTitle(QString());
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setAnimationOptions(QChart::NoAnimation);

    m_bars = new QBarSet(QString());
    m_bars->setColor(kGreen);
    m_bars->setBorderColor(kGreen.darker(150));
    m_bars->setSelectedColor(kRed); // bars coloured red by a routine are "selected"
    m_bars->setLabelColor(Qt::black);
    m_series = new QBarSeries;
    m_series->append(m_bars);
    m_series->setBarWidth(0.8);
    m_series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    m_series->setLabelsAngle(-90);
    chart->addSeries(m_series);

    m_numberAxis = new QCategoryAxis;
    m_numberAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_numberAxis->setGridLineVisible(false);
    m_valueAxis = new QValueAxis;
    m_valueAxis->setLabelFormat(u"%d"_s);
    chart->addAxis(m_numberAxis, Qt::AlignBottom);
    chart->addAxis(m_valueAxis, Qt::AlignLeft);
    m_series->attachAxis(m_numberAxis);
    m_series->attachAxis(m_valueAxis);

    applyFonts();
    connect(&m_data, &ChartData::changed, this, &ChartView::refresh);
    refresh();
}

void ChartView::refresh()
{
    const std::vector<ChartData::Bar>& bars = m_data.bars();
    QList<qreal> values;
    values.reserve(static_cast<qsizetype>(bars.size()));
    QList<int> red;
    for (size_t p = 0; p < bars.size(); ++p) {
        values.append(bars[p].y);
        if (bars[p].colour == ChartData::Colour::Red)
            red.append(static_cast<int>(p));
    }
    if (m_bars->count() > 0)
        m_bars->remove(0, m_bars->count());
    m_bars->append(values);
    m_bars->deselectAllBars();
    m_bars->selectBars(red);

    m_series->setLabelsVisible(m_data.valueMarks());
    // A range of no height cannot be drawn; it shows as the unit above its value.
    const int minimum = m_data.axisMinimum();
    const int maximum = std::max(m_data.axisMaximum(), minimum + 1);
    m_valueAxis->setRange(minimum, maximum);
    // Whole-number ticks at a round step, about five of them.
    int step = 1;
    for (int scale = 1; step * 5 < maximum - minimum; scale *= 10) {
        for (int factor : {1, 2, 5}) {
            step = factor * scale;
            if (step * 5 >= maximum - minimum)
                break;
        }
    }
    m_valueAxis->setTickType(QValueAxis::TicksDynamic);
    m_valueAxis->setTickAnchor(0);
    m_valueAxis->setTickInterval(step);
    m_valueAxis->setMinorTickCount(0);
    // The axis title is rich text, which would fold the caption's runs of blanks into one.
    m_numberAxis->setTitleText(QString(m_data.caption()).replace(u' ', QChar(0x00A0)));
    labelNumberAxis();
}

void ChartView::labelNumberAxis()
{
    const std::vector<ChartData::Bar>& bars = m_data.bars();
    const QStringList old = m_numberAxis->categoriesLabels();
    for (const QString& label : old)
        m_numberAxis->remove(label);
    const int count = static_cast<int>(bars.size());
    m_numberAxis->setStartValue(-0.5);
    m_numberAxis->setRange(-0.5, std::max(count, 1) - 0.5);
    if (count == 0)
        return;

    const QFontMetrics metrics(m_numberAxis->labelsFont());
    int widest = 0;
    for (const ChartData::Bar& bar : bars)
        widest = std::max(widest, metrics.horizontalAdvance(QString::number(bar.x)));
    const qreal plotWidth =
        chart()->plotArea().width() > 0 ? chart()->plotArea().width() : width() * 0.85;
    // The axis gives each label an equal share of its width, whatever its place, and cuts a
    // label that does not fit its share to an ellipsis: so the step is chosen by the number of
    // labels, each share holding the widest label with the axis' padding on both sides.
    const auto labelled = [&bars](int step) {
        return static_cast<int>(std::count_if(
            bars.begin(), bars.end(), [step](const auto& bar) { return bar.x % step == 0; }));
    };
    const int needed = widest + 2 * kLabelPadding + metrics.averageCharWidth();
    int step = 1;
    for (int candidate : {1, 2, 5, 10, 20, 50, 100}) {
        step = candidate;
        if (plotWidth / (labelled(step) + 1) >= needed)
            break;
    }
    for (int p = 0; p < count; ++p) {
        if (bars[static_cast<size_t>(p)].x % step == 0)
            m_numberAxis->append(QString::number(bars[static_cast<size_t>(p)].x), p);
    }
}

void ChartView::applyFonts()
{
    QFont labels = font();
    labels.setPixelSize(std::max(6, font().pixelSize() * 10 / 13));
    QFont title = font();
    title.setPixelSize(std::max(6, font().pixelSize() * 11 / 13));
    m_numberAxis->setLabelsFont(labels);
    m_valueAxis->setLabelsFont(labels);
    m_numberAxis->setTitleFont(title);
    m_series->setLabelsPrecision(6);
    m_bars->setLabelFont(labels);
}

void ChartView::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        applyFonts();
        labelNumberAxis();
    }
}

void ChartView::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    labelNumberAxis();
}

} // namespace divoziz
