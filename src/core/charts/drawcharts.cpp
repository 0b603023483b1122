// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/charts/drawcharts.h"

#include "core/charts/tipchart.h"
#include "core/model/busycursor.h"
#include "core/model/formmodel.h"
#include "core/model/uiport.h"

namespace divoziz {

namespace {

// The three neighbour charts; together with Overdue they are the charts that bring the chart page
// forward.
bool isNeighbourChart(DrawChart chart)
{
    return chart == DrawChart::Pairs || chart == DrawChart::Triples ||
           chart == DrawChart::Quadruples;
}

// Decides whether drawing also switches to the chart page; the number, cross-sum and key
// distributions leave the active page as it is.
bool showsChartPage(const FormModel& model, DrawChart chart)
{
    // While a generation run is working, the overdue key chart is drawn without taking the page
    // away from the run.
    if (chart == DrawChart::OverdueKeys)
        // A generation run reads this chart in the background of its own page.
        return !model.work().run.isWorking();
    return isNeighbourChart(chart) || chart == DrawChart::Overdue;
}

} // namespace

void showDrawChart(FormModel& model, DrawChart chart, const DrawStatistics& statistics)
{
    // The busy cursor is held for the whole call and released on return or on an exception.
    const BusyCursor busy(model.ui());
    // The chart is copied, so setting the caption leaves the statistics unchanged.
    BarChart picture = statistics.chart;
    picture.caption = drawChartCaption(chart, statistics, model.messages());
    // The value marks are switched off before show(), so the number chart is drawn without them.
    if (chart == DrawChart::Numbers)
        model.chart().switchValueMarksOff();
    // Zahl is overwritten only when the statistics carry a last window draw; otherwise it keeps
    // its previous value.
    if (statistics.lastWindowDraw)
        model.Zahl = *statistics.lastWindowDraw;
    model.chart().show(picture);
    // The page switch comes after show(), so the page opens on the finished picture.
    if (showsChartPage(model, chart))
        model.ui().setActivePage(Page::Chart);
}

void showDrawChart(FormModel& model, DrawChart chart, const std::vector<DrawRecord>& draws)
{
    // The selection window is read from the controls at the time of the call.
    showDrawChart(model, chart, drawStatistics(chart, draws, chartWindow(model.controls())));
}

void showDrawChart(FormModel& model, DrawChart chart)
{
    const BusyCursor busy(model.ui());
    // This outer busy cursor also covers reading the draw file, which the cursor of the statistics
    // overload does not.
    showDrawChart(model, chart, model.readDraws());
}

// clang-format off
void showNumberChart(FormModel& model) { showDrawChart(model, DrawChart::Numbers); }
void showCrossSumChart(FormModel& model) { showDrawChart(model, DrawChart::CrossSums); }
void showPairChart(FormModel& model) { showDrawChart(model, DrawChart::Pairs); }
void showTripleChart(FormModel& model) { showDrawChart(model, DrawChart::Triples); }
void showQuadrupleChart(FormModel& model) { showDrawChart(model, DrawChart::Quadruples); }
void showOverdueChart(FormModel& model) { showDrawChart(model, DrawChart::Overdue); }
void showKeyChart(FormModel& model) { showDrawChart(model, DrawChart::Keys); }
void showOverdueKeyChart(FormModel& model) { showDrawChart(model, DrawChart::OverdueKeys); }

void showNumberChart(FormModel& model, const std::vector<DrawRecord>& draws) { showDrawChart(model, DrawChart::Numbers, draws); }
void showCrossSumChart(FormModel& model, const std::vector<DrawRecord>& draws) { showDrawChart(model, DrawChart::CrossSums, draws); }
void showPairChart(FormModel& model, const std::vector<DrawRecord>& draws) { showDrawChart(model, DrawChart::Pairs, draws); }
void showTripleChart(FormModel& model, const std::vector<DrawRecord>& draws) { showDrawChart(model, DrawChart::Triples, draws); }
void showQuadrupleChart(FormModel& model, const std::vector<DrawRecord>& draws) { showDrawChart(model, DrawChart::Quadruples, draws); }
void showOverdueChart(FormModel& model, const std::vector<DrawRecord>& draws) { showDrawChart(model, DrawChart::Overdue, draws); }
void showKeyChart(FormModel& model, const std::vector<DrawRecord>& draws) { showDrawChart(model, DrawChart::Keys, draws); }
void showOverdueKeyChart(FormModel& model, const std::vector<DrawRecord>& draws) { showDrawChart(model, DrawChart::OverdueKeys, draws); }
// clang-format on

void showTipChart(FormModel& model)
{
    // The chart is built from the current sheet rather than from the draw history, and unlike the
    // draw charts it always switches to the chart page.
    const BusyCursor busy(model.ui());
    BarChart chart = tipChart(model.sheet());
    chart.caption = model.message(MessageId::TipChartCaption);
    model.chart().show(chart);
    model.ui().setActivePage(Page::Chart);
}

namespace {

// The shortcuts of the calculation pages: the chart page first, then the chart.
void openOnChartPage(FormModel& model, DrawChart chart)
{
    // The page is set before drawing; for OverdueKeys this would override showsChartPage, which is
    // why openOverdueKeyChart does not come through here.
    model.ui().setActivePage(Page::Chart);
    showDrawChart(model, chart);
}

} // namespace

// clang-format off
void openNumberChart(FormModel& model) { openOnChartPage(model, DrawChart::Numbers); }
void openCrossSumChart(FormModel& model) { openOnChartPage(model, DrawChart::CrossSums); }
void openPairChart(FormModel& model) { openOnChartPage(model, DrawChart::Pairs); }
void openQuadrupleChart(FormModel& model) { openOnChartPage(model, DrawChart::Quadruples); }
void openTripleChart(FormModel& model) { openOnChartPage(model, DrawChart::Triples); }
void openKeyChart(FormModel& model) { openOnChartPage(model, DrawChart::Keys); }
// clang-format on

// The overdue key chart decides about the page itself.
void openOverdueKeyChart(FormModel& model)
{
    // The page decision is left to showsChartPage, so during a generation run the page stays on
    // the run.
    showDrawChart(model, DrawChart::OverdueKeys);
}

} // namespace divoziz
