// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

namespace divoziz {

class FormModel;
class TipSheet;

// Tip files (".qtp"): one line "n1,n2,n3,n4,n5,key" per row whose first number is filled,
// CR LF ended; rows with an empty first number are left out, so row numbers are not kept.

QByteArray tipFileText(const TipSheet& sheet);
// Every row 1..12 from the next line of the text (missing lines read as empty), each field
// through its validation. Locked rows are overwritten too.
void fillSheetFromTipFile(TipSheet& sheet, const QString& text);

// Writes the sheet to `path`, replacing an existing file. Throws CommandError.
void writeTipFile(const FormModel& model, const QString& path);
// Clear all and fill the sheet from the file at `path`. Throws CommandError after the clear when
// the file cannot be read, as the sheet is not restored on a failed load.
void readTipFile(FormModel& model, const QString& path);
// The load command after the user chose `path`: read it, then show the draw of
// `DateTimePicker1`'s date, which runs the sheet check.
void loadTipFile(FormModel& model, const QString& path);

// The save dialog proposes the file named after the next draw day from the end date.
QDate proposedSaveDate(QDate endDate);
QString tipFileName(QDate date);
// "Speichern des Tipps": save dialog in the program folder, then write the file.
void saveTipSheet(FormModel& model);
// "Tipp laden aus Datei": open dialog, then load; the refresh runs even when cancelled.
void loadTipSheet(FormModel& model);
// The date the hand-over's tip file is named by, the draw a handed-over sheet is played for:
// the end date plus 7 days.
QDate handOverDrawDate(const FormModel& model);
// The hand-over's tip file: "Tipps" below the program folder (created when missing), named
// after handOverDrawDate; written without a dialog. Returns its full path.
QString writeHandOverTipFile(FormModel& model);

// "Tipp ausdrucken": writes the printout of the sheet against the shown draw and opens it with
// the desktop's program for text files. Nothing is written or opened when a row cannot be
// converted.
void printTips(FormModel& model);

} // namespace divoziz
