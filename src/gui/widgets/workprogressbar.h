// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

class QProgressBar;
class QToolButton;

namespace divoziz {

class WorkState;

// How far long work has come, beside the status text: a bar shown while the work counts its
// steps and hidden otherwise, fed by its work state. It follows one or more kinds of work that
// never run at once; with a stop button it asks the running one to stop.
class WorkProgressBar : public QWidget
{
    Q_OBJECT

public:
    struct Look
    {
        // The objectNames: name + "Progress", the bar name + "ProgressBar", the stop button
        // name + "StopButton".
        QString name;
        QString format;   // QProgressBar's text format
        int maximumWidth; // in the status bar
        // The steps done of the total as the tooltip (when the text shows a percentage).
        bool countsInTooltip = false;
        // The stop button's caption; none without a stop button.
        QString stopCaption;
    };

    WorkProgressBar(std::initializer_list<WorkState*> states,
                    const Look& look,
                    QWidget* parent = nullptr);

    // Stays hidden while one of `states` works, whose own bar shows the work in progress (the
    // back-test drives runs).
    void yieldTo(std::initializer_list<WorkState*> states);

    QProgressBar* bar() const { return m_bar; }
    QToolButton* stopButton() const { return m_stop; }

private:
    void follow();
    WorkState* working() const;

    std::vector<QPointer<WorkState>> m_states;
    std::vector<QPointer<WorkState>> m_outer;
    bool m_countsInTooltip = false;
    QProgressBar* m_bar = nullptr;
    QToolButton* m_stop = nullptr;
};

// Disables the widget while any of the states works, for commands that must not start inside
// that work and have no designer name for its own lock.
void disableWhileWorking(QWidget* widget, std::initializer_list<WorkState*> states);

} // namespace divoziz
