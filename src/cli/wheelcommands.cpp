// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/wheelcommands.h"

#include <QCoreApplication>
#include <QDir>

#include "cli/cliapp.h"
#include "core/model/formmodel.h"
#include "core/platform/commanderror.h"
#include "core/wheel/wheelfiles.h"
#include "core/wheel/wheelkeys.h"
#include "core/wheel/wheelsystem.h"
#include "core/wheel/wheeltexts.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Shown when the system options are missing or positional arguments remain.
const QString kUsage = u"usage: divoziz-cli wheel --numbers LIST --guarantee T/M | --full "
                       u"[--key K | --key-cycle] [--seed N] [--out DIR]"_s;

// Takes a flag without a value out of the command's arguments.
bool takeFlag(CliContext& context, const QString& name)
{
    // removeAll takes out every copy, so the flag counts as given once however often it appears.
    return context.options.arguments.removeAll(name) > 0;
}

} // namespace

std::optional<WheelSystem> takeWheelSystem(CliContext& context)
{
    // All five options are taken before any check, so their values leave the arguments whatever
    // the outcome.
    const std::optional<QString> numbers = context.takeOption(u"--numbers"_s);
    const std::optional<QString> guarantee = context.takeOption(u"--guarantee"_s);
    const bool full = takeFlag(context, u"--full"_s);
    const std::optional<QString> key = context.takeOption(u"--key"_s);
    const bool cycle = takeFlag(context, u"--key-cycle"_s);
    // nullopt comes back only when none of the system options was given at all.
    if (!numbers) {
        if (guarantee || full || key || cycle)
            throw UsageError{u"--guarantee, --full, --key and --key-cycle need --numbers"_s};
        return std::nullopt;
    }
    // has_value() == full is true when both or neither are given, e.g. --guarantee 3/4 together
    // with --full.
    if (guarantee.has_value() == full)
        throw UsageError{u"give either --guarantee T/M or --full"_s};
    if (key && cycle)
        throw UsageError{u"give either --key K or --key-cycle"_s};

    WheelRequest request;
    request.numbers = parseNumberList(*numbers);
    request.guarantee = full ? WheelGuarantee::fullSystem() : parseGuarantee(*guarantee);
    WheelKeys keys;
    if (key) {
        bool ok = false;
        // trimmed() lets " 7 " pass; toInt leaves ok false for "7a" or an empty value.
        keys.fixedKey = key->trimmed().toInt(&ok);
        if (!ok || keys.fixedKey < 0 || keys.fixedKey > 9)
            throw CommandError(QCoreApplication::translate(
                                   "Wheel", "Der Nº Clave „%1“ ist keine Zahl von 0 bis 9.")
                                   .arg(*key));
        keys.mode = WheelKeys::Mode::Fixed;
    } else if (cycle) {
        keys.mode = WheelKeys::Mode::Cycle;
    }
    // The system is built with the model's random generator, and a system whose proof fails
    // becomes an error carrying the proof text.
    WheelSystem system = buildWheelSystem(request, context.model.random());
    if (!system.proof.proven)
        throw CommandError(wheeltext::proof(system));
    // Keys are chosen only after the proof, one per row; the mode stays at its default when
    // neither --key nor --key-cycle was given.
    system.keys = wheelKeys(context.model, keys, static_cast<int>(system.rows.size()));
    return system;
}

int cmdWheel(CliContext& context)
{
    const std::optional<QString> out = context.takeOption(u"--out"_s);
    const std::optional<WheelSystem> system = takeWheelSystem(context);
    // A missing --numbers ends here as a usage error.
    if (!system || !context.positionals().isEmpty())
        throw UsageError{kUsage};

    // Each row prints its numbers and then its key, comma-joined; numbers 3,9,14,27,40 with key 7
    // give "3,9,14,27,40,7".
    for (size_t row = 0; row < system->rows.size(); ++row) {
        QStringList items;
        for (const int number : system->rows[row])
            items.append(QString::number(number));
        items.append(QString::number(system->keys[row]));
        context.out << items.join(u',') << u'\n';
    }
    // Flushed before the summary, so the rows reach standard output ahead of the error-output
    // lines when both share a terminal.
    context.out.flush();
    const auto rows = static_cast<qint64>(system->rows.size());
    context.err << wheeltext::rows(rows) << Qt::endl;
    // The lower bound is reported only for a guarantee short of the full system.
    if (!system->guarantee.isFull())
        context.err << wheeltext::lowerBound(*system) << Qt::endl;
    context.err << wheeltext::proof(*system) << Qt::endl;
    if (out) {
        // Each written path is reported with the platform's separators.
        for (const QString& path : writeWheelFiles(*system, *out))
            context.err << QCoreApplication::translate("Wheel", "geschrieben: %1")
                               .arg(QDir::toNativeSeparators(path))
                        << Qt::endl;
    }
    return 0;
}

} // namespace divoziz
