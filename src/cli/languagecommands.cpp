// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/languagecommands.h"

#include "cli/cliapp.h"
#include "core/model/formmodel.h"
#include "core/model/messagetable.h"
#include "core/model/scriptedui.h"
#include "core/shell/localization.h"

using namespace Qt::StringLiterals;

namespace divoziz {

int cmdTexts(CliContext& context)
{
    const QString usage = u"usage: divoziz-cli texts [--messages | export FILE]"_s;
    // removeAll takes the flag out wherever it stands, so positionals() no longer sees it; a
    // repeated flag counts once.
    const bool messages = context.options.arguments.removeAll(u"--messages"_s) > 0;
    const QStringList args = context.positionals();
    if (messages) {
        if (!args.isEmpty())
            throw UsageError{usage};
        // Every message index from 0 up to MessageTable::kSize - 1, with its text.
        for (int index = 0; index < MessageTable::kSize; ++index)
            context.out << index << u'\t' << context.model.messages().text(index) << u'\n';
        return 0;
    }
    if (!args.isEmpty()) {
        if (args.size() != 2 || args.first() != u"export"_s)
            throw UsageError{usage};
        // The file name is queued in fileAnswers for the scripted ui that exportTexts uses. The
        // command then prints FILE and FILE.trans as the written paths.
        context.ui.fileAnswers.push_back(args.at(1));
        exportTexts(context.model);
        context.out << args.at(1) << u'\n' << args.at(1) << u".trans\n"_s;
        return 0;
    }
    // Only components of a localized kind are listed, as window.name, caption and hint separated
    // by tabs.
    for (const LanguageComponent& component : collectComponents(context.model)) {
        if (isLocalizedKind(component.kind))
            context.out << component.window << u'.' << component.name << u'\t' << component.caption
                        << u'\t' << component.hint << u'\n';
    }
    return 0;
}

} // namespace divoziz
