// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/scriptedui.h"

#include "core/model/scriptchoicemodel.h"

using namespace Qt::StringLiterals;

namespace divoziz {

// Keeping and forwarding are independent: with keepEvents off, onEvent still sees every call while
// the events list stops growing.
void ScriptedUi::log(const QString& kind, const QString& text)
{
    const Event event{kind, text};
    if (keepEvents)
        events.push_back(event);
    if (onEvent)
        onEvent(event);
}

void ScriptedUi::showMessage(const QString& text)
{
    log(u"message"_s, text);
}

void ScriptedUi::showError(const QString& text)
{
    log(u"error"_s, text);
}

bool ScriptedUi::askYesNo(const QString& caption, const QString& text)
{
    // The caption is prefixed only when present. For example, caption "Save" and text "Overwrite?"
    // are logged as "Save: Overwrite?".
    log(u"yesno"_s, caption.isEmpty() ? text : caption + u": "_s + text);
    // Once the queue is used up, every further question gets defaultYesNo, which starts as true.
    if (yesNoAnswers.empty())
        return defaultYesNo;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

QString ScriptedUi::inputBox(const QString& caption, const QString& prompt, const QString& preset)
{
    // Logged as "caption: prompt [preset]" so a script can see which preset was offered.
    log(u"input"_s, caption + u": "_s + prompt + u" ["_s + preset + u"]"_s);
    if (inputAnswers.empty())
        return preset;
    const std::optional<QString> answer = inputAnswers.front();
    inputAnswers.pop_front();
    // A queued nullopt stands for cancel and, like an empty queue, yields the preset.
    return answer.value_or(preset);
}

std::optional<QString> ScriptedUi::saveFileName(const FileDialogRequest& request)
{
    return answerFileDialog(u"save"_s, request);
}

std::optional<QString> ScriptedUi::openFileName(const FileDialogRequest& request)
{
    return answerFileDialog(u"open"_s, request);
}

// Every request is kept in fileRequests before it is answered, so the proposed path, suffix and
// filter can be checked even when the dialog is cancelled.
std::optional<QString> ScriptedUi::answerFileDialog(const QString& kind,
                                                    const FileDialogRequest& request)
{
    log(kind, request.initialPath);
    fileRequests.push_back(request);
    // No queued answer means cancel: the caller gets nullopt.
    if (fileAnswers.empty())
        return std::nullopt;
    const std::optional<QString> answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

bool ScriptedUi::openWithShell(const QString& target)
{
    log(u"shell"_s, target);
    return shellOpens;
}

bool ScriptedUi::startProcess(const QString& program, const QStringList& arguments)
{
    log(u"process"_s, program + u' ' + arguments.join(u' '));
    // Without onStartProcess the start is only logged and reported as started.
    return onStartProcess ? onStartProcess(program, arguments) : true;
}

void ScriptedUi::playSound(const QString& file)
{
    log(u"sound"_s, file);
}

void ScriptedUi::setBusy(bool isBusy)
{
    busy = isBusy;
}

void ScriptedUi::setActivePage(Page page)
{
    activePage = page;
}

void ScriptedUi::processEvents()
{
    if (onProcessEvents)
        onProcessEvents();
}

void ScriptedUi::runLater(int delayMs, std::function<void()> action)
{
    log(u"later"_s, QString::number(delayMs));
    // The action runs synchronously before runLater returns, so the delay is only logged and the
    // asking command is still running when the action runs.
    action();
}

bool ScriptedUi::manualEntry(ManualEntryModel& dialog)
{
    log(u"dialog"_s, u"manual entry"_s);
    return onManualEntry ? onManualEntry(dialog) : true;
}

SelectionResult ScriptedUi::numberSelection(NumberSelectionModel& dialog)
{
    log(u"dialog"_s, u"number selection"_s);
    return onNumberSelection ? onNumberSelection(dialog) : SelectionResult::Ok;
}

bool ScriptedUi::scriptChoice(ScriptChoiceModel& dialog)
{
    log(u"dialog"_s, u"script choice"_s);
    // No dialog script counts as OK. confirm() runs the dialog's onConfirm and then fills an empty
    // ZAHL1 or ZAHL2 with "0"; cancel() only does the filling.
    const bool ok = onScriptChoice ? onScriptChoice(dialog) : true;
    if (ok)
        dialog.confirm();
    else
        dialog.cancel();
    return ok;
}

QStringList ScriptedUi::texts(const QString& kind) const
{
    QStringList result;
    // Only kept events are searched, so events logged while keepEvents was off never appear here.
    for (const Event& event : events) {
        if (event.kind == kind)
            result.append(event.text);
    }
    return result;
}

} // namespace divoziz
