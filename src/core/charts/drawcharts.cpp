// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawcharts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "draws/drawfile.h"
#include "evaluation/hitcounter.h"
#include "shell/formmodel.h"
#include "shell/uiport.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

bool isPrimeNumber(int n)
{
    static constexpr int kPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
    return std::find(std::begin(kPrimes), std::end(kPrimes), n) != std::end(kPrimes);
}

struct Window
{
    double start;
    double end;
    bool inclusive;
    bool contains(double date) const
    {
        return (inclusive ? start <= date : start < date) && date <= end;
    }
};

Window windowOf(const FormModel& model, bool inclusive)
{
    return {dayCountFromDate(model.controls().dateTimePicker2()),
            dayCountFromDate(model.controls().dateTimePicker1()),
            inclusive};
}

bool hasNumber(const DrawRecord& record, int n)
{
    for (int i = 1; i <= 5; ++i) {
        if (record.number(i) == n)
            return true;
    }
    return false;
}

void neighbourChart(FormModel& model,
                    const std::vector<DrawRecord>& draws,
                    int groupSize,
                    int bars,
                    int captionMessage)
{
    model.ui().setBusy(true);
    ChartData& chart = model.chart();
    chart.clear();
    const Window window = windowOf(model, false);
    std::array<int, 55> counts{};
    int drawCount = 0;
    int found = 0;
    const DrawRecord* lastDraw = nullptr;
    const int lastStart = groupSize == 2 ? 53 : 52;
    for (const DrawRecord& record : draws) {
        if (!window.contains(record.date))
            continue;
        ++drawCount;
        lastDraw = &record;
        for (int i = 1; i <= lastStart; ++i) {
            bool all = true;
            for (int k = 0; k < groupSize && all; ++k)
                all = hasNumber(record, i + k);
            if (all) {
                ++counts[static_cast<size_t>(i)];
                ++found;
            }
        }
    }
    if (lastDraw != nullptr) {
        for (int i = 1; i <= 8; ++i)
            model.Zahl[static_cast<size_t>(i)] = lastDraw->value(i);
        QString texts[5];
        for (int k = 0; k < 5; ++k)
            texts[k] = k < groupSize ? QString::number(lastStart + k) : u"0"_s;
        Zettelcheck(model, texts[0], texts[1], texts[2], texts[3], texts[4], u"0"_s);
    }
    for (int x = 1; x <= bars; ++x)
        chart.append(x, counts[static_cast<size_t>(x)], ChartData::Colour::Green);
    if (groupSize == 4)
        chart.setAutomaticAxis();
    else
        chart.setFixedAxisFromBars();
    chart.setCaption(model.message(7) + QString::number(drawCount) + u"        "_s +
                     model.message(captionMessage) + QString::number(found));
    chart.publish();
    model.ui().setActivePage(Page::Chart);
    model.ui().setBusy(false);
}

} // namespace

void SpeedButton2Click(FormModel& model, const std::vector<DrawRecord>& draws)
{
    model.ui().setBusy(true);
    ChartData& chart = model.chart();
    chart.clear();
    const Window window = windowOf(model, true);
    std::array<int, 256> counts{};
    double drawCount = 0;
    double total = 0;
    for (const DrawRecord& record : draws) {
        if (!window.contains(record.date))
            continue;
        for (int i = 1; i <= 5; ++i) {
            ++counts[record.number(i)];
            total += record.number(i);
        }
        drawCount += 1;
    }
    chart.switchValueMarksOff();
    for (int x = 1; x <= 54; ++x) {
        chart.append(x,
                     counts[static_cast<size_t>(x)],
                     isPrimeNumber(x) ? ChartData::Colour::Red : ChartData::Colour::Green);
    }
    chart.setFixedAxisFromBars();
    const QString average =
        drawCount > 0 ? QString::number(std::nearbyint(total / drawCount)) : QString();
    chart.setCaption(model.message(6) + u"     "_s + model.message(7) + QString::number(drawCount) +
                     u"    "_s + model.message(8) + average);
    chart.publish();
    model.ui().setBusy(false);
}

void Button2Click(FormModel& model, const std::vector<DrawRecord>& draws)
{
    neighbourChart(model, draws, 2, 53, 15);
}

void Button3Click(FormModel& model, const std::vector<DrawRecord>& draws)
{
    neighbourChart(model, draws, 3, 52, 16);
}

void Button4Click(FormModel& model, const std::vector<DrawRecord>& draws)
{
    neighbourChart(model, draws, 4, 54, 19);
}

void Button5Click(FormModel& model, const std::vector<DrawRecord>& draws)
{
    model.ui().setBusy(true);
    ChartData& chart = model.chart();
    chart.clear();
    const Window window = windowOf(model, false);
    std::array<int, 256> overdue;
    overdue.fill(1);
    for (const DrawRecord& record : draws) {
        if (!window.contains(record.date))
            continue;
        for (int& o : overdue)
            ++o;
        for (int i = 1; i <= 5; ++i)
            overdue[record.number(i)] = 1;
    }
    for (int x = 1; x <= 54; ++x) {
        chart.append(x,
                     overdue[static_cast<size_t>(x)],
                     isPrimeNumber(x) ? ChartData::Colour::Red : ChartData::Colour::Green);
    }
    chart.setFixedAxisFromBars();
    chart.setCaption(model.message(34));
    chart.publish();
    model.ui().setActivePage(Page::Chart);
    model.ui().setBusy(false);
}

void SpeedButton3Click(FormModel& model, const std::vector<DrawRecord>& draws)
{
    model.ui().setBusy(true);
    ChartData& chart = model.chart();
    chart.clear();
    const Window window = windowOf(model, true);
    std::array<int, 256> counts{};
    for (const DrawRecord& record : draws) {
        if (window.contains(record.date))
            ++counts[record.key()];
    }
    for (int x = 0; x <= 9; ++x)
        chart.append(x, counts[static_cast<size_t>(x)], ChartData::Colour::Green);
    chart.setFixedAxisFromBars();
    chart.setCaption(model.message(9));
    chart.publish();
    model.ui().setBusy(false);
}

void Button8Click(FormModel& model, const std::vector<DrawRecord>& draws)
{
    model.ui().setBusy(true);
    ChartData& chart = model.chart();
    chart.clear();
    const Window window = windowOf(model, false);
    std::array<int, 10> overdue{};
    for (const DrawRecord& record : draws) {
        if (!window.contains(record.date))
            continue;
        for (int& z : overdue)
            ++z;
        if (record.key() <= 9)
            overdue[record.key()] = 1;
    }
    for (int x = 0; x <= 9; ++x)
        chart.append(x, overdue[static_cast<size_t>(x)], ChartData::Colour::Green);
    chart.setFixedAxisFromBars();
    chart.setCaption(model.message(54));
    chart.publish();
    if (!model.Berechnunglaeuft)
        model.ui().setActivePage(Page::Chart);
    model.ui().setBusy(false);
}

#define DIVOZIZ_READING_CHART(name)                                                                \
    void name(FormModel& model)                                                                    \
    {                                                                                              \
        name(model, model.drawFile().read().records);                                              \
    }
DIVOZIZ_READING_CHART(SpeedButton2Click)
DIVOZIZ_READING_CHART(Button2Click)
DIVOZIZ_READING_CHART(Button3Click)
DIVOZIZ_READING_CHART(Button4Click)
DIVOZIZ_READING_CHART(Button5Click)
DIVOZIZ_READING_CHART(SpeedButton3Click)
DIVOZIZ_READING_CHART(Button8Click)
#undef DIVOZIZ_READING_CHART

} // namespace divoziz
