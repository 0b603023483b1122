// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "core/wheel/wheelcoverage.h"
#include "core/wheel/wheelkeys.h"
#include "core/wheel/wheelrequest.h"
#include "core/wheel/wheelsystem.h"

namespace divoziz {

class FormModel;

// The system dialog "System…" without its window: the player's numbers, the guarantee and the
// key numbers, the search with its progress and stop, and the proven system with its cost and
// coverage. The window shows it and forwards the user's actions.
class WheelDialogModel : public QObject
{
    Q_OBJECT

public:
    explicit WheelDialogModel(FormModel& model, QObject* parent = nullptr);

    QList<int> numbers() const { return m_numbers; }
    // The numbers as a list such as "1,5,9-20".
    QString numbersText() const;
    void setNumbers(QList<int> numbers);
    // Takes the numbers of a typed list; a list that does not parse keeps the numbers and
    // says why in the status text. Returns whether it was taken.
    bool setNumbersText(const QString& text);
    // Shows the number selection dialog with the chosen numbers checked; OK takes the
    // checked numbers.
    void chooseOnGrid();
    // The numbers of the number pool the current rules give, the most frequent first, at most
    // 30 of them.
    void takeFromPool();

    WheelGuarantee guarantee() const { return m_guarantee; }
    void setGuarantee(WheelGuarantee guarantee);
    WheelKeys keys() const { return m_keys; }
    // Changing the keys gives the shown system its new keys.
    void setKeys(WheelKeys keys);
    // The stake of one row in cents (a setting of the program).
    qint32 stakeCents() const;
    void setStakeCents(qint32 cents);

    // What keeps the chosen numbers and guarantee from a system; empty when nothing does.
    QString problem() const;

    bool isRunning() const { return m_running; }
    double progress() const { return m_progress; }
    // Searches, proves and shows the system; returns when it is found or the search stopped.
    // Pending events run every few milliseconds meanwhile, so stop() can be clicked. A failure
    // of the key numbers' draw file ends it with a CommandError.
    void build();
    // Asks the search under way to end with the best system found so far.
    void stop();

    // The system shown: during the search the best so far, afterwards the one found. Only a
    // proven system is shown.
    const WheelSystem& system() const { return m_system; }
    const WheelCoverage& coverage() const { return m_coverage; }
    bool canApply() const;
    QStringList summary() const;
    QString statusText() const { return m_status; }

    // "Übernehmen": the system's first rows into the sheet and all its rows into tip files in
    // "Tipps"; returns the paths written. Throws CommandError as writing does.
    QStringList apply();

    // Searches at this share of the usual work (tests take less).
    void setEffort(double effort) { m_effort = effort; }

Q_SIGNALS:
    void numbersChanged();
    void runningChanged(bool running);
    void progressChanged(double progress);
    void systemChanged();
    void statusChanged();

private:
    bool keepGoing(double share);
    void showCandidate();
    void setStatus(const QString& text);
    void setSystem(WheelSystem system, bool final);

    FormModel& m_model;
    QList<int> m_numbers;
    WheelGuarantee m_guarantee{3, 4};
    WheelKeys m_keys;
    bool m_running = false;
    bool m_stopRequested = false;
    double m_progress = 0.0;
    double m_effort = 1.0;
    WheelSystem m_system;
    WheelCoverage m_coverage;
    QString m_status;
    // The best rows the search has found but not yet shown.
    std::optional<std::vector<quint32>> m_candidate;
    std::chrono::steady_clock::time_point m_lastEvents{};
    std::chrono::steady_clock::time_point m_lastShown{};
};

} // namespace divoziz
