// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "core/model/uiport.h"

namespace divoziz {

// The UI port answered from a script, for tests and the command-line program. Every call is
// logged; queued answers are used first, then the defaults (yes, the preset text, cancel, OK).
class ScriptedUi : public UiPort
{
public:
    struct Event
    {
        QString kind; // "message", "error", "yesno", "input", "save", "open", "shell", ...
        QString text;
    };

    void showMessage(const QString& text) override;
    void showError(const QString& text) override;
    bool askYesNo(const QString& caption, const QString& text) override;
    QString inputBox(const QString& caption, const QString& prompt, const QString& preset) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    bool openWithShell(const QString& target) override;
    bool startProcess(const QString& program, const QStringList& arguments) override;
    void playSound(const QString& file) override;
    void setBusy(bool busy) override;
    bool isBusy() const override { return busy; }
    void setActivePage(Page page) override;
    void repaint() override {}
    void processEvents() override;
    // Runs the action at once: a script does not wait.
    void runLater(int delayMs, std::function<void()> action) override;

    bool manualEntry(ManualEntryModel& dialog) override;
    SelectionResult numberSelection(NumberSelectionModel& dialog) override;
    // The dialog script answers; then the dialog closes with OK (its OK action runs) or
    // cancelled, as the script says.
    bool scriptChoice(ScriptChoiceModel& dialog) override;

    // Answers, consumed in order.
    std::deque<bool> yesNoAnswers;
    std::deque<std::optional<QString>> inputAnswers; // nullopt = cancel (yields the preset)
    std::deque<std::optional<QString>> fileAnswers;  // for save and open dialogs; nullopt = cancel
    bool defaultYesNo = true;
    // What the desktop's "open" answers: false as when no program is there for the target.
    bool shellOpens = true;

    // Dialog scripts; without one, a dialog is closed with OK unchanged.
    std::function<bool(ManualEntryModel&)> onManualEntry;
    std::function<SelectionResult(NumberSelectionModel&)> onNumberSelection;
    std::function<bool(ScriptChoiceModel&)> onScriptChoice;
    // Called for every message and error box as it is shown (the CLI prints them).
    std::function<void(const Event&)> onEvent;
    // Called whenever a command lets pending events run.
    std::function<void()> onProcessEvents;
    // Starts a program for real (the command-line program, a test with a stand-in runner);
    // without it a start is only logged and counts as started.
    std::function<bool(const QString&, const QStringList&)> onStartProcess;

    std::vector<Event> events;
    // Off: events still reach onEvent but are not kept (long analyses answer many boxes).
    bool keepEvents = true;
    std::vector<FileDialogRequest> fileRequests;
    bool busy = false;
    std::optional<Page> activePage;

    // The texts of all events of one kind, in order.
    QStringList texts(const QString& kind) const;

private:
    void log(const QString& kind, const QString& text);
    // Both file dialogs: logged as `kind`, answered with the next file answer or cancelled.
    std::optional<QString> answerFileDialog(const QString& kind, const FileDialogRequest& request);
};

} // namespace divoziz
