// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProgressBar>

namespace divoziz {

class FormModel;

// The progress of the draw download in the status bar: dates requested of the dates to
// request. Shown while a download runs, hidden otherwise.
class DownloadProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit DownloadProgressBar(FormModel& model, QWidget* parent = nullptr);

private:
    void showProgress(qint32 requested, qint32 total, bool running);
};

} // namespace divoziz
