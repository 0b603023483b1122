// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/workprogressbar.h"

#include <algorithm>
#include <climits>

#include <QBoxLayout>
#include <QProgressBar>
#include <QToolButton>

#include "core/model/workstate.h"

using namespace Qt::StringLiterals;

namespace divoziz {

// The states are held as QPointer, so a deleted work state is later skipped instead of used.
WorkProgressBar::WorkProgressBar(std::initializer_list<WorkState*> states,
                                 const Look& look,
                                 QWidget* parent)
    : QWidget(parent)
    , m_states(states.begin(), states.end())
    , m_countsInTooltip(look.countsInTooltip)
{
    // All three objectNames derive from look.name, so several bars in one window need different
    // names.
    setObjectName(look.name + u"Progress"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(look.name + u"ProgressBar"_s);
    m_bar->setFormat(look.format);
    m_bar->setTextVisible(true);
    m_bar->setMaximumWidth(look.maximumWidth);
    layout->addWidget(m_bar);
    // An empty caption means no stop button; m_stop then stays null and stopButton() returns null.
    if (!look.stopCaption.isEmpty()) {
        m_stop = new QToolButton(this);
        m_stop->setObjectName(look.name + u"StopButton"_s);
        m_stop->setText(look.stopCaption);
        layout->addWidget(m_stop);
        connect(m_stop, &QToolButton::clicked, this, [this] {
            // The stop request goes to the first state found working.
            if (WorkState* state = working())
                state->requestStop();
        });
    }
    // The bar stays hidden until a followed state reports that it works.
    hide();
    for (WorkState* state : states)
        connect(state, &WorkState::changed, this, &WorkProgressBar::follow);
}

WorkState* WorkProgressBar::working() const
{
    for (const QPointer<WorkState>& state : m_states) {
        if (state && state->isWorking())
            return state;
    }
    return nullptr;
}

void WorkProgressBar::yieldTo(std::initializer_list<WorkState*> states)
{
    for (WorkState* state : states) {
        m_outer.emplace_back(state);
        connect(state, &WorkState::changed, this, &WorkProgressBar::follow);
    }
    // follow() runs at once, so an outer work that is already running hides the bar immediately.
    follow();
}

void WorkProgressBar::follow()
{
    const WorkState* state = working();
    const bool outerWorks = std::any_of(m_outer.begin(), m_outer.end(), [](const auto& outer) {
        return outer && outer->isWorking();
    });
    // The bar is hidden when none of its own states works, or when an outer work runs and its own
    // bar shows the progress.
    if (!state || outerWorks) {
        hide();
        return;
    }
    // The total may be lowered below what is done already, as a run's limit can be.
    const qint64 done = state->done();
    // The range is at least 1, so a total of 0 does not put QProgressBar into its busy mode, and
    // at most INT_MAX, since the bar takes an int. For example, done 120 and total 100 give a
    // maximum of 120 and a full bar; done 0 and total 0 give the range 0..1 at value 0.
    const qint64 maximum = std::clamp<qint64>(std::max(state->total(), done), 1, INT_MAX);
    m_bar->setRange(0, static_cast<int>(maximum));
    // min keeps the value inside the range when done exceeds INT_MAX.
    m_bar->setValue(static_cast<int>(std::min(done, maximum)));
    if (m_countsInTooltip)
        m_bar->setToolTip(QString::number(done) + u" / "_s + QString::number(state->total()));
    show();
}

void disableWhileWorking(QWidget* widget, std::initializer_list<WorkState*> states)
{
    const std::vector<QPointer<WorkState>> followed(states.begin(), states.end());
    // The list of states is copied into the lambda. Because the widget is the connection's
    // context, the lambda stops being called once the widget is deleted.
    const auto follow = [widget, followed] {
        bool working = false;
        for (const QPointer<WorkState>& state : followed)
            working = working || (state && state->isWorking());
        // Each change re-checks every state, so the widget is enabled only when none of them
        // works. Nothing is applied until the first change signal.
        widget->setEnabled(!working);
    };
    for (WorkState* state : states)
        QObject::connect(state, &WorkState::changed, widget, follow);
}

} // namespace divoziz
