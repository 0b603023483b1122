// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace divoziz {

class FormModel;
class TipSheet;
struct WheelSystem;

// The tip file of part `part` (1, 2, ...) of a system: "System_<v>_<t>-<m>_<part>.qtp".
QString wheelFileName(const WheelSystem& system, int part);

// The rows of one part in the tip-file row encoding "n1,n2,n3,n4,n5,key".
QStringList wheelFileLines(const WheelSystem& system, int part);

// Writes the system's rows into tip files of twelve rows each in `folder` (made when missing),
// each replaced atomically, and removes the parts after the last that an earlier, longer
// system of the same name left there. Returns the written paths. Throws CommandError for a
// system whose guarantee is not proven, or a folder or file that cannot be written.
QStringList writeWheelFiles(const WheelSystem& system, const QString& folder);

// Empties the unlocked rows and fills them with the system's first rows in order. Returns how
// many rows were filled.
int fillSheetWithWheel(TipSheet& sheet, const WheelSystem& system);

// "Übernehmen": the first rows into the unlocked rows of the sheet, every row into the tip
// files in "Tipps" below the program folder, then the sheet checked against the shown draw, as
// after a row edit.
// Returns the written paths. Throws CommandError as writeWheelFiles does, before the sheet
// changes.
QStringList applyWheel(FormModel& model, const WheelSystem& system);

} // namespace divoziz
