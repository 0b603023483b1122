// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet/tipfiles.h"

#include <QDir>

#include "core/draws/drawview.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/shellopen.h"
#include "core/model/tipsheet.h"
#include "core/model/uiport.h"
#include "core/platform/textfiles.h"
#include "core/sheet/playedsheets.h"
#include "core/sheet/tipprintout.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Save and load share one request: the given initial path, "qtp" as the default suffix, and a
// filter showing only tip files.
FileDialogRequest tipFileRequest(const QString& initialPath)
{
    return {initialPath, u"qtp"_s, u"Tippdatei|*.qtp"_s};
}

} // namespace

QByteArray tipFileText(const TipSheet& sheet)
{
    QStringList lines;
    // Rows are visited 1..12 in order, so the file keeps their order but not their positions.
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        if (sheet.field(row, 1).isEmpty())
            continue;
        QStringList items;
        for (const QString& text : sheet.rowTexts(row))
            items.append(text);
        // Each kept row becomes its texts joined by commas, for example "3,7,12,30,45,2" for five
        // numbers and the key.
        lines.append(items.join(u','));
    }
    return crlfText(lines);
}

void fillSheetFromTipFile(TipSheet& sheet, const QString& text)
{
    const QStringList lines = textLines(text);
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        // A row past the end of the text gets an empty line, so all its fields and its key are set
        // to empty.
        QString line = row <= lines.size() ? lines[row - 1] : QString();
        for (int column = 1; column <= 5; ++column) {
            // Each field takes the text up to the next comma, and that text plus the comma is
            // removed.
            const qsizetype comma = line.indexOf(u',');
            if (comma < 0) {
                // Without a comma the field stays empty and the rest goes on to the next one.
                sheet.setField(row, column, QString());
                continue;
            }
            sheet.setField(row, column, line.left(comma));
            line.remove(0, comma + 1);
        }
        // Whatever is left after five fields becomes the key; for "3,7" field 1 is "3", fields
        // 2..5 are empty and the key is "7".
        sheet.setField(row, TipSheet::kKeyColumn, line);
    }
}

void writeTipFile(const FormModel& model, const QString& path)
{
    writeFileAtomically(path, tipFileText(model.sheet()));
}

void readTipFile(FormModel& model, const QString& path)
{
    // The clear comes before the read, so a read that throws leaves an empty sheet rather than the
    // old one.
    model.sheet().clearAll();
    fillSheetFromTipFile(model.sheet(), decodeText(readFileBytes(path)));
}

void loadTipFile(FormModel& model, const QString& path)
{
    readTipFile(model, path);
    showDrawOfDate(model);
}

QDate proposedSaveDate(QDate endDate)
{
    // From a Tuesday, 3 days lead to the Friday; from any other day, 4 days are added, so a Friday
    // leads to the Tuesday after it.
    return endDate.addDays(endDate.dayOfWeek() == Qt::Tuesday ? 3 : 4);
}

QString tipFileName(QDate date)
{
    // Eight digits of year, month and day followed by ".qtp".
    return date.toString(u"yyyyMMdd"_s) + u".qtp"_s;
}

void saveTipSheet(FormModel& model)
{
    const QDate date = proposedSaveDate(model.controls().endDate());
    const std::optional<QString> path =
        model.ui().saveFileName(tipFileRequest(model.Home + tipFileName(date)));
    // Nothing is written when the dialog is cancelled.
    if (path)
        writeTipFile(model, *path);
}

void loadTipSheet(FormModel& model)
{
    const std::optional<QString> path = model.ui().openFileName(tipFileRequest(model.Home));
    if (path)
        readTipFile(model, *path);
    showDrawOfDate(model);
}

QDate handOverDrawDate(const FormModel& model)
{
    // The draw one week after the end date.
    return model.controls().endDate().addDays(7);
}

QString writeHandOverTipFile(FormModel& model)
{
    const QString folder = model.Home + u"Tipps"_s;
    // QDir::mkpath also returns true when the folder already exists, so only a failed creation
    // throws.
    if (!QDir().mkpath(folder))
        throw CommandError(u"Cannot create the folder \""_s + folder + u'"');
    const QString path = folder + u'/' + tipFileName(handOverDrawDate(model));
    writeTipFile(model, path);
    return path;
}

void printTips(FormModel& model)
{
    const QStringList lines =
        tipPrintoutLines(model.sheet(), model.Datum1, model.messages(), model.locale());
    const QString path = tipPrintoutPath(model.Home);
    // The printout is written only after every line has been built, so a row that cannot be
    // converted leaves the old file in place.
    writeFileAtomically(path, crlfText(lines));
    openWrittenFile(model.ui(), path);
    // The sheet is recorded as played only after the file was written and opened.
    recordPlayedSheetAlongside(model, PlayedVia::Printout);
}

} // namespace divoziz
