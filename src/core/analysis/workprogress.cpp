// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/workprogress.h"

#include <algorithm>

#include "core/generator/generationrun.h"
#include "core/model/controltable.h"
#include "core/model/formcontrols.h"
#include "core/model/uiport.h"
#include "core/model/workstate.h"

namespace divoziz {

// Only controls that were enabled here are disabled and recorded, so the destructor re-enables
// exactly those and leaves controls that were already off unchanged.
WorkProgress::WorkProgress(
    WorkState& state, FormControls& controls, UiPort& ui, qint64 total, bool lockCalculate)
    : m_state(state)
    , m_controls(controls)
    , m_ui(ui)
    , m_total(total)
{
    // Events run during the work: no second analysis or change of the draws may start.
    QStringList names = commandsLockedDuringRun();
    names << control::name(control::kSearchButton);
    if (lockCalculate) {
        names << control::name(control::kCalculateButton)
              << control::name(control::kCalculateMenuItem);
    }
    for (const QString& name : names) {
        if (m_controls.isEnabled(name)) {
            m_controls.setEnabled(name, false);
            m_disabled << name;
        }
    }
    m_state.start();
    // The maximum is at least 1, so the progress bar never gets a zero maximum, even when there is
    // no work.
    m_state.setProgress(0, std::max<qint64>(total, 1));
}

WorkProgress::~WorkProgress()
{
    m_state.finish();
    for (const QString& name : m_disabled)
        m_controls.setEnabled(name, true);
}

bool WorkProgress::advance(qint64 done)
{
    const auto now = std::chrono::steady_clock::now();
    // m_last starts at the clock's epoch, so the first call always reports and lets events run.
    if (now - m_last >= kRunEventInterval) {
        m_last = now;
        // The maximum grows with `done`, so work beyond the counted total never shows as more than
        // the whole bar.
        m_state.setProgress(done, std::max(m_total, done));
        m_ui.processEvents();
    }
    // A stop request is checked on every call, not only when events have run.
    return !m_state.isStopRequested();
}

void WorkProgress::report(qint64 done)
{
    // Resetting m_last delays the next event run in advance() by a full interval.
    m_last = std::chrono::steady_clock::now();
    m_state.setProgress(done, std::max(m_total, done));
}

} // namespace divoziz
