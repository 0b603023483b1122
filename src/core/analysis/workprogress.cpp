// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/workprogress.h"

#include <algorithm>

#include "core/generator/generationrun.h"
#include "core/model/controltable.h"
#include "core/model/formmodel.h"
#include "core/model/uiport.h"

using namespace Qt::StringLiterals;

namespace divoziz {

WorkProgress::WorkProgress(FormModel& model, qint64 total, bool lockCalculate)
    : m_model(model)
    , m_total(total)
{
    // Events run during the work: no second analysis or change of the draws may start.
    QStringList names = commandsLockedDuringRun();
    names << u"SpeedButton4"_s;
    if (lockCalculate)
        names << control::name(control::kCalculateButton) << u"Berechnen1"_s;
    FormControls& controls = m_model.controls();
    for (const QString& name : names) {
        if (controls.isEnabled(name)) {
            controls.setEnabled(name, false);
            m_disabled << name;
        }
    }
    m_model.workStopRequested = false;
    Q_EMIT m_model.workProgressed(0, std::max<qint64>(total, 1), true);
}

WorkProgress::~WorkProgress()
{
    Q_EMIT m_model.workProgressed(m_total, std::max<qint64>(m_total, 1), false);
    m_model.workStopRequested = false;
    for (const QString& name : m_disabled)
        m_model.controls().setEnabled(name, true);
}

bool WorkProgress::advance(qint64 done)
{
    const auto now = std::chrono::steady_clock::now();
    if (now - m_last >= kRunEventInterval) {
        m_last = now;
        Q_EMIT m_model.workProgressed(done, std::max(m_total, done), true);
        m_model.ui().processEvents();
    }
    return !m_model.workStopRequested;
}

} // namespace divoziz
