// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include <QLocale>
#include <QString>

#include "core/evaluation/sheetcheck.h"
#include "core/model/drawrecord.h"

namespace divoziz {

class FormModel;

// The three shapes of the draw text, which differ in the blanks after the date and the key tag.
enum class DrawTextFormat
{
    FoundFirst, // show draw of a date found the first record
    Found,      // show draw of a date found a later record
    LastDraw,   // show draw of a date reached the last draw
    PreviousNext,
};

QString drawText(const DrawRecord& record, DrawTextFormat format, const QLocale& locale);

// Where show draw of a date lands among `records` for a target day count: the first record
// dated on or after it, else the last. `shown` is the format the found record is shown in;
// none when the search ends on a last record without a date, which moves the position only.
struct DrawLookup
{
    size_t position = 0;
    std::optional<DrawTextFormat> shown;
};
std::optional<DrawLookup> findDrawOfDate(const std::vector<DrawRecord>& records, double target);

// Makes a record the shown draw: `Datum1`, `Zahl`, the draw text in `Label29` and the cross
// sum in `Label13`. Moves neither `DateTimePicker1` nor `Position`.
void makeShownDraw(FormModel& model, const DrawRecord& record, DrawTextFormat format);

// The draw view's commands. Each moves the shown draw (`Datum1`, `Zahl`, `Position`, `Label29`,
// `Label35`, `Label13`, `DateTimePicker1`) and ends with the sheet check, whose result it
// returns. File errors propagate as CommandError to the handler boundary.

// Shows the first draw dated on or after `DateTimePicker1`, else the last draw, reading the
// draw file afresh. Without a draw file: message 17, a new file holding the seed record, then
// the download, which ends with the sheet check against the newest draw.
SheetCheck showDrawOfDate(FormModel& model);
// The same among records already read.
SheetCheck showDrawOfDate(FormModel& model, const std::vector<DrawRecord>& records);
SheetCheck previousDraw(FormModel& model);
SheetCheck previousDraw(FormModel& model, const std::vector<DrawRecord>& records);
SheetCheck nextDraw(FormModel& model);
// "Eingeben": the manual entry dialog through the UI port, then append or ordered rewrite.
void manualEntry(FormModel& model);
// "Löschen": removes every record of the shown draw's date.
void deleteShownDraw(FormModel& model);
// "Export nach Text": every record as a line "YYYYMMDD,n1,..,n5,key,spare" through a save dialog.
void exportDraws(FormModel& model);
// The export lines of a set of records, CR LF ended.
QByteArray exportText(const std::vector<DrawRecord>& records);

} // namespace divoziz
