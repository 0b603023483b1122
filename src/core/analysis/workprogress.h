// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

#include <QtGlobal>

namespace divoziz {

class FormModel;

// The progress and stop of one long analysis: reports through FormModel::workProgressed and
// lets pending events run (where the stop button is clicked) at most every few milliseconds.
class WorkProgress
{
public:
    WorkProgress(FormModel& model, qint64 total);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    void setTotal(qint64 total) { m_total = total; }
    // Reports `done` when the interval has passed; false once a stop has been requested.
    bool advance(qint64 done);

private:
    FormModel& m_model;
    qint64 m_total;
    // The first step lets events run at once, so the bar and its stop button show.
    std::chrono::steady_clock::time_point m_last{};
};

} // namespace divoziz
