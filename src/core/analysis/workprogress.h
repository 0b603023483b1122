// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

#include <QStringList>
#include <QtGlobal>

namespace divoziz {

class FormModel;

// The progress and stop of one long analysis: reports through FormModel::workProgressed and
// lets pending events run (where the stop button is clicked) at most every few milliseconds.
class WorkProgress
{
public:
    // Disables the commands a run disables and the history search while it lasts; with
    // `lockCalculate` also the calculate button (the back-test needs it as the run's stop).
    WorkProgress(FormModel& model, qint64 total, bool lockCalculate = true);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    void setTotal(qint64 total) { m_total = total; }
    // Reports `done` when the interval has passed; false once a stop has been requested.
    bool advance(qint64 done);

private:
    FormModel& m_model;
    qint64 m_total;
    QStringList m_disabled;
    // The first step lets events run at once, so the bar and its stop button show.
    std::chrono::steady_clock::time_point m_last{};
};

} // namespace divoziz
