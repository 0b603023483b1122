// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/onlinecommands.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "cli/cliapp.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/model/scriptchoicemodel.h"
#include "core/model/scriptedui.h"
#include "core/online/cart.h"
#include "core/online/clickscript.h"
#include "core/online/handover.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// What is opened with the desktop's "open" goes to the output instead.
void printOpened(CliContext& context)
{
    // Wraps any earlier event handler instead of replacing it: shell events are printed as "open:
    // TEXT", and every event still reaches the earlier handler. previous is captured by value and
    // context by reference, so the context must outlive the handler.
    const auto previous = context.ui.onEvent;
    context.ui.onEvent = [&context, previous](const ScriptedUi::Event& event) {
        if (event.kind == u"shell"_s)
            context.out << u"open: "_s << event.text << Qt::endl;
        if (previous)
            previous(event);
    };
}

} // namespace

int cmdCart(CliContext& context)
{
    // The result is ignored: cart runs with or without --sheet.
    applySheetOption(context);
    if (!context.positionals().isEmpty())
        throw UsageError{u"usage: divoziz-cli cart [--sheet FILE]"_s};
    // Installed before openCart, so whatever the cart opens is printed.
    printOpened(context);
    openCart(context.model);
    return 0;
}

int cmdHandover(CliContext& context)
{
    // Maps each option to the ScriptValues field it fills, by a pointer to member.
    struct Given
    {
        const char16_t* option;
        QString ScriptValues::*value;
    };
    static const Given kGiven[] = {
        {u"--script", &ScriptValues::script},
        {u"--zahl1", &ScriptValues::zahl1},
        {u"--zahl2", &ScriptValues::zahl2},
        {u"--text1", &ScriptValues::text1},
        {u"--text2", &ScriptValues::text2},
    };
    std::vector<std::pair<QString ScriptValues::*, QString>> answers;
    // Only options that were given become answers, in the order of kGiven.
    for (const Given& given : kGiven) {
        if (std::optional<QString> text = context.takeOption(QString::fromUtf16(given.option))) {
            // The dialog keeps the script's full path.
            if (given.value == &ScriptValues::script)
                text = QDir::cleanPath(QFileInfo(*text).absoluteFilePath());
            answers.emplace_back(given.value, *text);
        }
    }
    applySheetOption(context);
    if (!context.positionals().isEmpty())
        throw UsageError{u"usage: divoziz-cli handover [--sheet FILE] [--script PATH] "
                         u"[--zahl1 V] [--zahl2 V] [--text1 V] [--text2 V]"_s};

    ScriptedUi& ui = context.ui;
    printOpened(context);
    // Without a person to ask: the runner's installer is not fetched, and the dialog is
    // answered with OK, the given values in place of the stored ones.
    ui.yesNoAnswers.push_back(false);
    // answers is captured by reference, so this callback is only valid while this function runs;
    // each given value overwrites its field in the dialog.
    ui.onScriptChoice = [&answers](ScriptChoiceModel& dialog) {
        for (const auto& [value, text] : answers)
            dialog.values().*value = text;
        return true;
    };
    // Processes start detached, so the runner keeps going after the command ends.
    ui.onStartProcess = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };

    const HandOver handOver = handOverTips(context.model);
    const ClickScriptRun& run = handOver.run;
    context.out << u"tip-file: "_s << handOver.tipFile << u'\n';
    // When the status panel shows the not-saved notice, the notice is also written to the error
    // stream.
    if (context.model.controls().statusText(StatusPanel::Status) == notices::text2NotSaved())
        context.err << notices::text2NotSaved() << u'\n';
    // Exit code 1 when the runner is missing; the message names the runner folder, or says "no
    // runner folder" when it is empty.
    if (run.outcome == ClickScriptRun::Outcome::RunnerMissing) {
        context.err << QString::fromUtf16(clickscript::kInstallQuestion) << u" ("_s
                    << (run.runner.isEmpty() ? u"no runner folder"_s : run.runner) << u")\n"_s;
        return 1;
    }
    context.out << u"handover-script: "_s << run.handOverScript << u'\n';
    context.out << u"start: "_s << run.runner << u'\n';
    // TEXT2 may be the portal password: the runner gets it, the output does not.
    const qsizetype shown = run.arguments.size() - run.secretArguments;
    for (qsizetype i = 0; i < run.arguments.size(); ++i)
        context.out << u"arg: "_s << (i < shown ? run.arguments[i] : u"********"_s) << u'\n';
    return 0;
}

} // namespace divoziz
