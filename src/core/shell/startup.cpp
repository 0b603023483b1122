// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/startup.h"

#include "core/charts/drawcharts.h"
#include "core/draws/drawview.h"
#include "core/generator/generationrun.h"
#include "core/model/controltable.h"
#include "core/model/formmodel.h"
#include "core/shell/settings.h"

using namespace Qt::StringLiterals;

namespace divoziz {

void createForm(FormModel& model, int designedHeight, const KeyValues* settings)
{
    FormControls& controls = model.controls();
    // Groesse holds the height of the last scaling; it starts at the designed height, so the first
    // call to scaleForHeight with a different height scales from the designed layout.
    model.Groesse = designedHeight;
    model.windowSize = QSize(kDesignedWidth, designedHeight);
    model.LaufMax = 100000;
    // The flag is cleared before loading so that loadSettings alone decides it; only a start
    // without stored settings turns it on.
    model.sortieren = false;
    if (settings)
        loadSettings(model, *settings); // sets `sortieren` on its way
    else
        model.sortieren = true;
    // The run limit comes from the spin box after loading, replacing the preset 100000: for
    // example, a spin position of 250 gives 250000.
    model.LaufMax = controls.position(Spin::RunLimitThousands) * 1000;
    // This runs after loading, so an empty proxy host overrides any stored port with 80.
    if (controls.text(control::name(control::kProxyHost)).isEmpty())
        controls.setText(control::name(control::kProxyPort), u"80"_s);
    model.random().reseedFromClock(model.clock());
    controls.setEndDate(model.today());
}

void showStartPicture(FormModel& model)
{
    showDrawOfDate(model);
    showNumberChart(model);
}

void stopRunningWork(FormModel& model)
{
    model.setClosing();
    stopCalculation(model);
    // A back-test's comparison and an analysis stop too; the program does not go on working
    // behind a closed window.
    model.work().backtest.requestStop();
    model.work().analysis.requestStop();
}

double scaleForHeight(FormModel& model, int height)
{
    // These cases return 1 and leave Groesse unchanged: the same height, or a non-positive height
    // on either side, which also keeps the division from using zero.
    if (height == model.Groesse || model.Groesse <= 0 || height <= 0)
        return 1.0;
    // For example, from 447 to 894 the factor is 2.0, and Groesse becomes 894, so the next resize
    // scales relative to 894.
    const double factor = static_cast<double>(height) / model.Groesse;
    model.Groesse = height;
    return factor;
}

} // namespace divoziz
