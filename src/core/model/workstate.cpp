// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/workstate.h"

namespace divoziz {

WorkState::WorkState(QObject* parent)
    : QObject(parent)
{}

void WorkState::start()
{
    // All counters and the date are reset so a new run never shows the previous run's progress;
    // isWorking stays false until the first setProgress.
    m_running = true;
    m_working = false;
    m_stopRequested = false;
    m_done = 0;
    m_total = 0;
    m_date = QDate();
    Q_EMIT changed();
}

void WorkState::setProgress(qint64 done, qint64 total)
{
    // Reports before start() or after finish() are ignored.
    if (!m_running)
        return;
    m_working = true;
    m_done = done;
    m_total = total;
    Q_EMIT changed();
}

void WorkState::setCurrentDate(QDate date)
{
    // No changed() is emitted here; readers see the new date at the next signal or when they poll.
    m_date = date;
}

void WorkState::requestStop()
{
    // A repeated request while one is already pending emits no second signal.
    if (!m_running || m_stopRequested)
        return;
    m_stopRequested = true;
    Q_EMIT changed();
}

void WorkState::finish()
{
    if (!m_running)
        return;
    // The done and total counts and the date are kept, so the last progress stays readable after
    // the work ends.
    m_running = false;
    m_working = false;
    m_stopRequested = false;
    Q_EMIT changed();
}

} // namespace divoziz
