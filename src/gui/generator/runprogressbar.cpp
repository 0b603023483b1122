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
    // The counts run to eight digits each: a percentage fits the status bar on one line, the
    // counts stand in the tooltip.
    setFormat(u"%p\u00A0%"_s);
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
    setToolTip(QString::number(tried) + u" / "_s + QString::number(limit));
    show();
}

} // namespace divoziz
