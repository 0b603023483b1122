// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wheel/wheeldialogmodel.h"

#include <algorithm>
#include <map>

#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>

#include "core/generator/generationrun.h"
#include "core/model/formmodel.h"
#include "core/model/numberselectionmodel.h"
#include "core/model/uiport.h"
#include "core/platform/commanderror.h"
#include "core/wheel/wheelfiles.h"
#include "core/wheel/wheeltexts.h"

namespace divoziz {

namespace {

// A system shown during the search is proven first; that is worth it every so often only.
constexpr std::chrono::milliseconds kShowInterval{400};

} // namespace

// Keeps a reference to the form model. The stake, the number pool, the sheet, the random source
// and the UI all go through it, so that model must outlive this one.
WheelDialogModel::WheelDialogModel(FormModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{}

QString WheelDialogModel::numbersText() const
{
    return numberListText(m_numbers);
}

void WheelDialogModel::setNumbers(QList<int> numbers)
{
    // Sorting before the comparison means the same numbers in another order count as no change and
    // emit nothing. After a real change the status is worked out again from problem(), which also
    // replaces an earlier parse message.
    std::sort(numbers.begin(), numbers.end());
    if (numbers == m_numbers)
        return;
    m_numbers = numbers;
    Q_EMIT numbersChanged();
    setStatus(problem());
}

bool WheelDialogModel::setNumbersText(const QString& text)
{
    // setNumbers runs only when the text parses. On a CommandError the numbers stay as they were,
    // and the error's message becomes the status.
    try {
        setNumbers(parseNumberList(text));
    } catch (const CommandError& error) {
        setStatus(error.message());
        return false;
    }
    return true;
}

void WheelDialogModel::chooseOnGrid()
{
    NumberSelectionModel& dialog = m_model.numberSelection();
    using BoxColour = NumberSelectionModel::BoxColour;
    dialog.setCalculateVisible(false);
    dialog.setRandomPickVisible(false);
    dialog.MaxZahl = NumberSelectionModel::kBoxes;
    dialog.setCaption(QCoreApplication::translate("Wheel", "Zahlen für das System"));
    // Boxes are numbered from 1 to kBoxes. Numbers already chosen start out checked and yellow.
    for (int box = 1; box <= NumberSelectionModel::kBoxes; ++box) {
        const bool chosen = m_numbers.contains(box);
        dialog.setChecked(box, chosen);
        dialog.setColour(box, chosen ? BoxColour::Yellow : BoxColour::InfoBackground);
    }
    // Only an Ok result takes the checked boxes. Any other result leaves the numbers alone, but
    // the restore below runs either way.
    if (dialog.showModal(m_model.ui()) == SelectionResult::Ok) {
        QList<int> chosen;
        for (int box = 1; box <= NumberSelectionModel::kBoxes; ++box) {
            if (dialog.isChecked(box))
                chosen.append(box);
        }
        setNumbers(chosen);
    }
    // The dialog goes back to how the generator shows it.
    dialog.setCalculateVisible(true);
    for (int box = 1; box <= NumberSelectionModel::kBoxes; ++box)
        dialog.setColour(box, BoxColour::InfoBackground);
    dialog.setCaption(m_model.message(MessageId::SelectionCaption));
}

void WheelDialogModel::takeFromPool()
{
    const std::optional<NumberPool> pool = computeNumberPool(m_model);
    // Without a pool, nothing changes, not even the status.
    if (!pool)
        return;
    // Only numbers from 1 to kBoxes are counted. The map keeps them ascending, and the stable sort
    // by falling count keeps that order among equal counts. Example: pool 7,3,7,9,3,7 gives counts
    // {3:2, 7:3, 9:1}, so the order is 7, 3, 9.
    std::map<int, int> counts;
    for (int p = 0; p <= pool->end(); ++p) {
        if (const int number = pool->at(p); number >= 1 && number <= NumberSelectionModel::kBoxes)
            ++counts[number];
    }
    std::vector<std::pair<int, int>> byCount(counts.begin(), counts.end());
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.second > b.second;
    });
    QList<int> taken;
    for (const auto& [number, count] : byCount) {
        if (taken.size() == WheelGuarantee::kMostNumbers)
            break;
        taken.append(number);
    }
    setNumbers(taken);
    // This status is set after setNumbers, so it replaces the problem text that setNumbers just
    // set. It reports the number of distinct numbers found, not the pool's length.
    if (byCount.size() > static_cast<size_t>(WheelGuarantee::kMostNumbers))
        setStatus(QCoreApplication::translate(
                      "Wheel", "Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.")
                      .arg(QLocale().toString(static_cast<qint64>(byCount.size()))));
}

void WheelDialogModel::setGuarantee(WheelGuarantee guarantee)
{
    if (guarantee == m_guarantee)
        return;
    m_guarantee = guarantee;
    setStatus(problem());
}

void WheelDialogModel::setKeys(WheelKeys keys)
{
    // The keys are always stored. The shown system gets new keys only when it is proven and no
    // search runs; a running search takes m_keys when it ends.
    m_keys = keys;
    if (!m_running && m_system.proof.proven) {
        m_system.keys = wheelKeys(m_model, m_keys, static_cast<int>(m_system.rows.size()));
        Q_EMIT systemChanged();
    }
}

qint32 WheelDialogModel::stakeCents() const
{
    return m_model.rowStakeCents;
}

void WheelDialogModel::setStakeCents(qint32 cents)
{
    // A non-positive or unchanged stake is ignored. systemChanged is emitted because the cost in
    // summary() depends on the stake.
    if (cents <= 0 || cents == m_model.rowStakeCents)
        return;
    m_model.rowStakeCents = cents;
    Q_EMIT systemChanged();
}

QString WheelDialogModel::problem() const
{
    return wheelRequestProblem(m_numbers, m_guarantee);
}

void WheelDialogModel::setStatus(const QString& text)
{
    if (text == m_status)
        return;
    m_status = text;
    Q_EMIT statusChanged();
}

void WheelDialogModel::setSystem(WheelSystem system, bool final)
{
    m_system = std::move(system);
    // Coverage is computed only for the final proven system. Interim and unproven systems get an
    // empty coverage.
    m_coverage = final && m_system.proof.proven ? wheelCoverage(m_system) : WheelCoverage{};
    Q_EMIT systemChanged();
}

bool WheelDialogModel::keepGoing(double share)
{
    const auto now = std::chrono::steady_clock::now();
    // Work here is limited to once per kRunEventInterval, and a candidate is proven and shown at
    // most once per kShowInterval. processEvents is what lets a click on stop() set
    // m_stopRequested, which the next call then reports as false.
    if (now - m_lastEvents >= kRunEventInterval) {
        m_lastEvents = now;
        if (m_candidate && now - m_lastShown >= kShowInterval) {
            m_lastShown = now;
            showCandidate();
        }
        m_progress = share;
        Q_EMIT progressChanged(share);
        m_model.ui().processEvents();
    }
    return !m_stopRequested && !m_model.isClosing();
}

void WheelDialogModel::showCandidate()
{
    WheelSystem shown = provenWheelSystem(m_numbers, m_guarantee, *m_candidate);
    // The candidate is cleared whether or not it proves, so the same rows are not proven twice. An
    // unproven candidate is dropped and the previous system stays shown.
    m_candidate.reset();
    if (shown.proof.proven)
        setSystem(std::move(shown), false);
}

void WheelDialogModel::build()
{
    if (m_running)
        return;
    // A problem with the numbers or the guarantee ends the call before any state changes.
    if (const QString why = problem(); !why.isEmpty()) {
        setStatus(why);
        return;
    }
    m_running = true;
    m_stopRequested = false;
    m_candidate.reset();
    m_progress = 0.0;
    setSystem({}, false);
    setStatus(wheeltext::searching());
    Q_EMIT runningChanged(true);
    // However the search ends, also by a failure, the dialog is usable again.
    const auto ended = qScopeGuard([this] {
        m_candidate.reset();
        m_running = false;
        Q_EMIT runningChanged(false);
    });
    // The first question lets events run at once, so the stop button shows.
    m_lastEvents = {};
    m_lastShown = std::chrono::steady_clock::now();

    WheelSearchHooks hooks;
    hooks.keepGoing = [this](double share) { return keepGoing(share); };
    // The hook only stores the rows. Proving them waits for keepGoing, where it is limited to once
    // per kShowInterval.
    hooks.found = [this](const std::vector<quint32>& rows) { m_candidate = rows; };
    WheelSystem system =
        buildWheelSystem({m_numbers, m_guarantee}, m_model.random(), hooks, m_effort);
    m_candidate.reset();
    m_progress = 1.0;
    Q_EMIT progressChanged(1.0);
    // An empty result means the search stopped or found nothing. An unproven result is hidden and
    // explained by the status. Only a proven one is shown, with its keys.
    if (system.isEmpty()) {
        setSystem({}, true);
        setStatus(system.stopped ? wheeltext::stopped() : wheeltext::noSystem());
    } else if (!system.proof.proven) {
        // Never shown: the status says what the proof found.
        const QString why = wheeltext::proof(system);
        setSystem({}, true);
        setStatus(why);
    } else {
        system.keys = wheelKeys(m_model, m_keys, static_cast<int>(system.rows.size()));
        setSystem(std::move(system), true);
        // A stopped search can still yield a proven system; its status then says it was stopped
        // instead of giving the proof text.
        setStatus(m_system.stopped ? wheeltext::stopped() : wheeltext::proof(m_system));
    }
}

void WheelDialogModel::stop()
{
    if (m_running)
        m_stopRequested = true;
}

bool WheelDialogModel::canApply() const
{
    return !m_running && m_system.proof.proven && !m_system.rows.empty();
}

QStringList WheelDialogModel::summary() const
{
    if (m_system.rows.empty())
        return {};
    return wheeltext::summary(m_system, m_model.rowStakeCents);
}

QStringList WheelDialogModel::apply()
{
    // Returns an empty list without writing anything while a search runs or no proven rows are
    // shown.
    if (!canApply())
        return {};
    const QStringList paths = applyWheel(m_model, m_system);
    const int written = static_cast<int>(paths.size());
    // If applyWheel throws, this status is never set. %Ln picks the plural form by the file count,
    // and value(0) gives an empty string when no path was written.
    setStatus(QCoreApplication::translate(
                  "Wheel", "%Ln Tippdateien geschrieben, die erste: %1", nullptr, written)
                  .arg(paths.value(0)));
    return paths;
}

} // namespace divoziz
