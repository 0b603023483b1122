// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProgressBar>

namespace divoziz {

class FormModel;

// The progress of a generation run beside the status text: the share of the run limit tried,
// with the candidates tried of the limit in its tooltip. Shown while a run draws its rows,
// hidden otherwise.
class RunProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit RunProgressBar(FormModel& model, QWidget* parent = nullptr);

private:
    void showProgress(qint32 tried, qint32 limit, bool running);
};

} // namespace divoziz
