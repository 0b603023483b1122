// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QProgressBar;
class QToolButton;

namespace divoziz {

class FormModel;

// The progress of a long analysis (back-test, repetition analysis, history search) in the
// status bar, with its stop button. Shown while one runs, hidden otherwise.
class AnalysisProgressBar : public QWidget
{
    Q_OBJECT

public:
    explicit AnalysisProgressBar(FormModel& model, QWidget* parent = nullptr);

    QToolButton* stopButton() const { return m_stop; }

private:
    void showProgress(qint64 done, qint64 total, bool running);

    FormModel& m_model;
    QProgressBar* m_bar = nullptr;
    QToolButton* m_stop = nullptr;
};

// Disables the widget while a generation run or a long analysis works, for commands that must
// not start inside them and have no designer name for the run's own lock.
void disableWhileBusy(FormModel& model, QWidget* widget);

} // namespace divoziz
