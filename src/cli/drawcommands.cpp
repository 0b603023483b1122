// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/drawcommands.h"

#include <QFile>

#include "cli/cliapp.h"
#include "core/analysis/datahealth.h"
#include "core/draws/drawimport.h"
#include "core/draws/drawview.h"
#include "core/model/controltable.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/manualentrymodel.h"
#include "core/model/notices.h"
#include "core/model/scriptedui.h"
#include "core/shell/drawupdate.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// The count must match exactly, with no optional positionals.
void expectArguments(const QStringList& args, qsizetype count, const QString& usage)
{
    if (args.size() != count)
        throw UsageError{u"usage: divoziz-cli "_s + usage};
}

// A date the date control refuses becomes a usage error.
void setShownDate(CliContext& context, QDate date)
{
    if (!context.model.controls().setEndDate(date))
        throw UsageError{notices::dateOutsideRange()};
}

} // namespace

// The date comes from the global --end, which runCli has already put into the date control. Prints
// the draw text and the cross-sum text.
int cmdShow(CliContext& context)
{
    expectArguments(context.positionals(), 0, u"show [--end DATE]"_s);
    showDrawOfDate(context.model);
    context.out << context.model.controls().text(control::name(control::kDrawText)) << u'\n'
                << context.model.controls().text(control::name(control::kCrossSumText)) << u'\n';
    return 0;
}

int cmdExport(CliContext& context)
{
    const QStringList args = context.positionals();
    expectArguments(args, 1, u"export FILE"_s);
    // Queued as the answer the scripted UI gives when exportDraws asks for a file name.
    context.ui.fileAnswers.push_back(args[0]);
    exportDraws(context.model);
    return 0;
}

// N1 to N5 must lie in 1..kNumberMaximum and KEY in 0..kKeyMaximum. A bad fourth value, for
// example, reports "N4 must be a number 1..max".
int cmdAdd(CliContext& context)
{
    const QStringList args = context.positionals();
    const QString usage = u"add DATE N1 N2 N3 N4 N5 KEY"_s;
    expectArguments(args, 7, usage);
    const QDate date = parseCliDate(args[0]);
    int values[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        values[i] = args[i + 1].toInt(&ok);
        const int high = i == 5 ? ManualEntryModel::kKeyMaximum : ManualEntryModel::kNumberMaximum;
        const int low = i == 5 ? 0 : 1;
        if (!ok || values[i] < low || values[i] > high)
            throw UsageError{
                u"%1 must be a number %2..%3: "_s.arg(i == 5 ? u"KEY"_s : u"N%1"_s.arg(i + 1))
                    .arg(low)
                    .arg(high) +
                args[i + 1]};
    }
    // Captures by reference. That is only valid because manualEntry runs before this function
    // returns. The numbers go to fields 1 to 5 and the key to field 7.
    context.ui.onManualEntry = [&](ManualEntryModel& dialog) {
        dialog.setDate(date);
        for (int i = 0; i < 5; ++i)
            dialog.setValue(i + 1, values[i]);
        dialog.setValue(7, values[5]);
        return true;
    };
    manualEntry(context.model);
    return 0;
}

// Reads the file, shows the draw of the date and deletes it only when the shown draw has exactly
// that date. Otherwise it exits 1 and nothing is deleted.
int cmdDelete(CliContext& context)
{
    const QStringList args = context.positionals();
    expectArguments(args, 1, u"delete DATE"_s);
    const QDate date = parseCliDate(args[0]);
    setShownDate(context, date);
    // Deleting from a missing file must not first create one with the seed record.
    context.model.drawFile().read();
    showDrawOfDate(context.model);
    // showDrawOfDate lands on a different draw when the date has none, which this comparison
    // catches.
    if (context.model.Datum1 != date) {
        context.err << u"no draw on "_s << args[0] << Qt::endl;
        return 1;
    }
    deleteShownDraw(context.model);
    return 0;
}

// A file that cannot be opened is a command error (exit 1). Any parse error stops the import
// before anything is stored.
int cmdImport(CliContext& context)
{
    const QStringList args = context.positionals();
    expectArguments(args, 1, u"import FILE"_s);
    QFile file(args[0]);
    if (!file.open(QIODevice::ReadOnly))
        throw CommandError(u"Cannot open \""_s + args[0] + u"\": "_s + file.errorString());
    const DrawImport parsed = DrawImport::parse(file.readAll());
    if (!parsed.errors.isEmpty()) {
        for (const QString& error : parsed.errors)
            context.err << args[0] << u": "_s << error << Qt::endl;
        context.err << u"nothing imported"_s << Qt::endl;
        return 1;
    }
    // Prints the stored() count of the summary.
    const ImportSummary stored = storeImportedDraws(context.model.drawFile(), parsed.records);
    context.out << u"imported "_s << stored.stored() << u" draws"_s << u'\n';
    // The import keeps its own output; what the health check finds goes to the error stream.
    for (const HealthFinding& finding : checkDrawFile(context.model)) {
        // Only problems are printed, notes are not. They do not change the exit code of 0.
        if (finding.isProblem())
            context.err << finding.line() << Qt::endl;
    }
    return 0;
}

} // namespace divoziz
