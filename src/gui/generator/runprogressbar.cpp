// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/generator/runprogressbar.h"

#include <algorithm>

#include "core/model/formmodel.h"

using namespace Qt::StringLiterals;

namespace divoziz {

RunProgressBar::RunProgressBar(FormModel& model, QWidget* parent)
    : QProgressBar(parent)
{
    setObjectName(u"runProgressBar"_s);
    setFormat(u"%v / %m"_s);
    setTextVisible(true);
    setMaximumWidth(170);
    hide();
    connect(&model, &FormModel::runProgressed, this, &RunProgressBar::showProgress);
}

void RunProgressBar::showProgress(qint32 tried, qint32 limit, bool running)
{
    if (!running) {
        hide();
        return;
    }
    // The limit may be lowered during the run below what has been tried already.
    setRange(0, std::max({limit, tried, 1}));
    setValue(tried);
    show();
}

} // namespace divoziz
