// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/draws/downloadprogressbar.h"

#include <algorithm>

#include "core/model/formmodel.h"

using namespace Qt::StringLiterals;

namespace divoziz {

// A status-bar bar driven only by the model's downloadProgressed signal, showing requested against
// total and hiding when no download runs.
DownloadProgressBar::DownloadProgressBar(FormModel& model, QWidget* parent)
    : QProgressBar(parent)
{
    setObjectName(u"downloadProgressBar"_s);
    setFormat(u"%v / %m"_s);
    setTextVisible(true);
    setMaximumWidth(120);
    hide();
    connect(&model, &FormModel::downloadProgressed, this, &DownloadProgressBar::showProgress);
}

void DownloadProgressBar::showProgress(qint32 requested, qint32 total, bool running)
{
    if (!running) {
        hide();
        return;
    }
    // Total 0 gives range 0..1, keeping the bar out of busy mode; requested is capped at total, so
    // 7 of 5 shows 5 / 5.
    setRange(0, std::max(total, 1));
    setValue(std::min(requested, total));
    show();
}

} // namespace divoziz
