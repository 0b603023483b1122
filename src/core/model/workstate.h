// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QObject>
#include <QtGlobal>

namespace divoziz {

// The state of one kind of long work: whether it runs, whether the user has asked it to stop,
// how far it has come and the date it is at. The work keeps it; the commands, the window and
// the command-line program read it, so no caption, visibility or date picker stands in for it.
class WorkState : public QObject
{
    Q_OBJECT

public:
    explicit WorkState(QObject* parent = nullptr);

    // From start() to finish().
    bool isRunning() const { return m_running; }
    // From the first progress report to finish(): the part of the work that counts its steps,
    // such as a generation run's row phase.
    bool isWorking() const { return m_working; }
    bool isStopRequested() const { return m_stopRequested; }
    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }
    QDate currentDate() const { return m_date; }

    void start();
    // `done` steps of about `total`; the first report starts the counted part.
    void setProgress(qint64 done, qint64 total);
    void setCurrentDate(QDate date);
    // Asks the work to stop at its next check; nothing happens while it does not run.
    void requestStop();
    void finish();

Q_SIGNALS:
    // Started, progressed, asked to stop or finished.
    void changed();

private:
    bool m_running = false;
    bool m_working = false;
    bool m_stopRequested = false;
    qint64 m_done = 0;
    qint64 m_total = 0;
    QDate m_date;
};

// The long work of the program, each with its state: the generation run, the draw download,
// the settings back-test and the other analyses (repetition analysis, history search).
struct WorkStates
{
    WorkState run;
    WorkState download;
    WorkState backtest;
    WorkState analysis;
};

} // namespace divoziz
