// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/settingscommands.h"

#include "cli/cliapp.h"
#include "core/model/formmodel.h"
#include "core/platform/registryfile.h"
#include "core/platform/valuestore.h"
#include "core/shell/settings.h"

using namespace Qt::StringLiterals;

namespace divoziz {

int cmdSettings(CliContext& context)
{
    const QStringList args = context.positionals();
    // Without arguments the settings are written into a KeyValues list that is only printed;
    // formatRegistryValue may spread one value over several lines.
    if (args.isEmpty()) {
        KeyValues values;
        writeSettings(context.model, values, true);
        for (const NamedValue& value : values.list()) {
            for (const QString& line : formatRegistryValue(value.name, value.value))
                context.out << line << u'\n';
        }
        return 0;
    }
    // Anything but exactly "import FILE" is a usage error, e.g. "settings import" alone or
    // "settings export x".
    if (args.size() != 2 || args.first() != u"import"_s)
        throw UsageError{u"usage: divoziz-cli settings [import FILE]"_s};

    // The store is opened in the config folder of the command options; ignored sections only
    // produce lines on the error output, and the exit code stays 0.
    const SettingsImport result =
        importSettings(ValueStore(configFolder(context.options)), args.at(1));
    for (const QString& section : result.ignoredSections)
        context.err << u"ignored: ["_s << section << u"] is no key of this program"_s << u'\n';
    for (const SettingsImport::Key& key : result.keys) {
        context.out << u"HKEY_CURRENT_USER"_s << key.keyPath << u": "_s << key.set
                    << u" values set, "_s << key.removed << u" removed\n"_s;
    }
    return 0;
}

} // namespace divoziz
