// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

#include <QStringList>
#include <QtGlobal>

namespace divoziz {

class FormControls;
class UiPort;
class WorkState;

// The course of one long analysis: keeps its work state from start to end, reports its steps
// and lets pending events run (where the stop button is clicked) at most every few
// milliseconds.
class WorkProgress
{
public:
    // Starts the state and disables the commands a run disables and the history search while
    // it lasts; with `lockCalculate` also the calculate button (the back-test needs it as the
    // run's stop).
    WorkProgress(WorkState& state,
                 FormControls& controls,
                 UiPort& ui,
                 qint64 total,
                 bool lockCalculate = true);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // The work has found more to do than it counted at its start.
    void setTotal(qint64 total) { m_total = total; }
    // Reports `done` when the interval has passed; false once a stop has been requested.
    bool advance(qint64 done);
    // Reports `done` at once, as before a question that waits for the user.
    void report(qint64 done);

private:
    WorkState& m_state;
    FormControls& m_controls;
    UiPort& m_ui;
    qint64 m_total;
    QStringList m_disabled;
    // The first step lets events run at once, so the bar and its stop button show.
    std::chrono::steady_clock::time_point m_last{};
};

} // namespace divoziz
