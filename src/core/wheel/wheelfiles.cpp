// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wheel/wheelfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "core/evaluation/sheetcheck.h"
#include "core/model/formmodel.h"
#include "core/model/tipsheet.h"
#include "core/platform/commanderror.h"
#include "core/platform/textfiles.h"
#include "core/wheel/wheelsystem.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

int partCount(const WheelSystem& system)
{
    // Ceiling division. With twelve rows a part, 25 rows give (25 + 11) / 12 = 3 parts.
    return static_cast<int>((system.rows.size() + TipSheet::kRows - 1) / TipSheet::kRows);
}

QString keyText(const WheelSystem& system, size_t row)
{
    // Keys may be fewer than rows. A row without a key gets an empty key field, so its line ends
    // in a comma.
    return row < system.keys.size() ? QString::number(system.keys[row]) : QString();
}

} // namespace

QString wheelFileName(const WheelSystem& system, int part)
{
    // The name depends only on the number count, t, m and the part. Any later system of the same
    // shape therefore overwrites these files, which is why surplus parts are removed below.
    return u"System_%1_%2-%3_%4.qtp"_s.arg(QString::number(system.numbers.size()),
                                           QString::number(system.guarantee.t),
                                           QString::number(system.guarantee.m),
                                           QString::number(part));
}

QStringList wheelFileLines(const WheelSystem& system, int part)
{
    QStringList lines;
    // Parts count from 1. Part p covers rows (p-1)*kRows up to p*kRows-1, so part 3 of 25 rows
    // holds only row 24.
    const size_t first = static_cast<size_t>(part - 1) * TipSheet::kRows;
    for (size_t row = first; row < system.rows.size() && row < first + TipSheet::kRows; ++row) {
        QStringList items;
        for (const int number : system.rows[row])
            items.append(QString::number(number));
        items.append(keyText(system, row));
        lines.append(items.join(u','));
    }
    return lines;
}

QStringList writeWheelFiles(const WheelSystem& system, const QString& folder)
{
    // The check comes before the folder is made, so an unproven system leaves nothing on disk.
    if (!system.proof.proven || system.rows.empty())
        throw CommandError(QCoreApplication::translate(
            "Wheel", "Das System ist nicht bewiesen und wird nicht geschrieben."));
    if (!QDir().mkpath(folder))
        throw CommandError(
            QCoreApplication::translate("Wheel", "Der Ordner „%1“ kann nicht angelegt werden.")
                .arg(QDir::toNativeSeparators(folder)));
    const QDir dir(folder);
    QStringList paths;
    const int parts = partCount(system);
    for (int part = 1; part <= parts; ++part) {
        const QString path = dir.filePath(wheelFileName(system, part));
        writeFileAtomically(path, crlfText(wheelFileLines(system, part)));
        paths.append(path);
    }
    // Parts beyond the new last one belong to an earlier system of the same name.
    for (int part = parts + 1; QFile::exists(dir.filePath(wheelFileName(system, part))); ++part) {
        const QString path = dir.filePath(wheelFileName(system, part));
        if (!QFile::remove(path))
            throw CommandError(QCoreApplication::translate(
                                   "Wheel", "Die alte Datei „%1“ kann nicht entfernt werden.")
                                   .arg(QDir::toNativeSeparators(path)));
    }
    return paths;
}

int fillSheetWithWheel(TipSheet& sheet, const WheelSystem& system)
{
    sheet.clearAll();
    size_t next = 0;
    // Locked rows are skipped, and the next system row goes to the next unlocked row. The loop
    // ends when the sheet or the system runs out of rows.
    for (int row = 1; row <= TipSheet::kRows && next < system.rows.size(); ++row) {
        if (sheet.isLocked(row))
            continue;
        for (int column = 1; column <= 5; ++column)
            sheet.setField(row, column, QString::number(system.rows[next][column - 1]));
        sheet.setField(row, TipSheet::kKeyColumn, keyText(system, next));
        ++next;
    }
    return static_cast<int>(next);
}

QStringList applyWheel(FormModel& model, const WheelSystem& system)
{
    // The files are written first, so a throw from writeWheelFiles leaves the sheet unchanged. The
    // sheet check runs only after the rows are filled in.
    const QStringList paths = writeWheelFiles(system, model.Home + u"Tipps"_s);
    fillSheetWithWheel(model.sheet(), system);
    Komplettcheck(model);
    return paths;
}

} // namespace divoziz
