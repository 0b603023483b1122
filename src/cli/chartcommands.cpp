// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/chartcommands.h"

#include <algorithm>

#include "cli/cliapp.h"
#include "cli/insightcommands.h"
#include "core/analysis/chartexport.h"
#include "core/charts/drawcharts.h"
#include "core/charts/tipchart.h"
#include "core/model/formmodel.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Binds a command-line chart name to the routine that fills the model's current chart.
struct ChartCommand
{
    const char16_t* name;
    void (*run)(FormModel&);
};

// The order here sets the order of names in the usage text. Names are matched exactly.
constexpr ChartCommand kCharts[] = {
    {u"numbers", &showNumberChart},
    {u"cross-sums", &showCrossSumChart},
    {u"pairs", &showPairChart},
    {u"triples", &showTripleChart},
    {u"quadruples", &showQuadrupleChart},
    {u"overdue", &showOverdueChart},
    {u"keys", &showKeyChart},
    {u"overdue-keys", &showOverdueKeyChart},
    {u"tips", &showTipChart},
};

// Joins the names with "|", for example "numbers|cross-sums|...|tips".
QString chartUsage()
{
    QString names;
    for (const ChartCommand& chart : kCharts)
        names += (names.isEmpty() ? u""_s : u"|"_s) + QString::fromUtf16(chart.name);
    return u"usage: divoziz-cli chart "_s + names +
           u" [--sheet FILE] [--csv FILE] [--png FILE [--scale N]]"_s;
}

} // namespace

int cmdChart(CliContext& context)
{
    // These are taken out first, so positionals() never sees them as unknown options.
    const std::optional<QString> csv = context.takeOption(u"--csv"_s);
    const std::optional<QString> png = context.takeOption(u"--png"_s);
    const std::optional<QString> scaleText = context.takeOption(u"--scale"_s);
    int scale = 1;
    if (scaleText) {
        bool ok = false;
        scale = scaleText->toInt(&ok);
        // Only 1 to 8 is accepted. "0", "9" or "x" is a usage error.
        if (!ok || scale < 1 || scale > 8)
            throw UsageError{u"--scale needs a number 1..8: "_s + *scaleText};
    }
    // "--sheet FILE" belongs to the tip chart; any other chart refuses it as an unknown option.
    QStringList named = context.options.arguments;
    // Works on a copy of the remaining arguments without "--sheet" and its value. When only "tips"
    // is left, the sheet is loaded. Otherwise "--sheet" stays in the arguments and positionals()
    // rejects it.
    const qsizetype sheetAt = named.indexOf(u"--sheet"_s);
    if (sheetAt >= 0)
        named.remove(sheetAt, std::min<qsizetype>(2, named.size() - sheetAt));
    if (named == QStringList{u"tips"_s})
        applySheetOption(context);

    const QStringList args = context.positionals();
    const ChartCommand* selected = nullptr;
    // A chart is chosen only when exactly one positional argument is left and it matches a name.
    for (const ChartCommand& chart : kCharts) {
        if (args.size() == 1 && args[0] == QString::fromUtf16(chart.name))
            selected = &chart;
    }
    if (selected == nullptr)
        throw UsageError{chartUsage()};

    FormModel& model = context.model;
    // The routine leaves its result in model.chart(), which is read below.
    selected->run(model);

    const ChartData& chart = model.chart();
    QTextStream& out = context.out;
    out << u"caption: "_s << chart.caption() << u'\n';
    // Prints, for example, "axis: fixed 0 50", or "auto" with the computed bounds.
    out << u"axis: "_s << (chart.isAxisFixed() ? u"fixed "_s : u"auto "_s) << chart.axisMinimum()
        << u' ' << chart.axisMaximum() << u'\n';
    for (const ChartData::Bar& bar : chart.bars()) {
        out << bar.x << u' ' << bar.y << u' '
            << (bar.colour == ChartData::Colour::Red ? u"red"_s : u"green"_s) << u'\n';
    }
    // Files are written after the text output, so a failing export comes after the bars have
    // already been printed.
    if (csv)
        writeExport(*csv, chartCsv(chart));
    if (png)
        writeExport(*png, chartPng(chart, kChartPictureWidth, kChartPictureHeight, scale));
    return 0;
}

} // namespace divoziz
