// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include <QDate>
#include <QString>

#include "core/analysis/datahealth.h"
#include "core/model/drawdownloader.h"

namespace divoziz {

class FormModel;

// Checks the program's draw file, a rest of a record at its end too; a missing file holds no
// draws, and the check creates none. Throws CommandError when it cannot be read.
std::vector<HealthFinding> checkDrawFile(FormModel& model);

// To call after an import or a download has stored draws dated `from` to `to`: checks the draw
// file and reports only what concerns those dates, the faults in one message box, the notes
// in the status panel. Returns the reported findings.
std::vector<HealthFinding> reportDrawHealth(FormModel& model, QDate from, QDate to);

// "Daten prüfen": shows every finding, or that there is none, in a message box.
void showDrawHealth(FormModel& model);

// The download and the rebuild as the user starts them: a service that cannot be reached is
// named in a message; when they stored draws, the draw file's health is checked for the dates
// they asked for (faults in a message box, notes in the status panel), then the played sheets
// whose draw has come are checked and a new win is announced.
DownloadResult downloadAndCheck(FormModel& model);
std::optional<DownloadResult> rebuildAndCheck(FormModel& model);

// The download when the window first shows: as the user's, except that a service that cannot
// be reached is told in the status panel only.
DownloadResult downloadAtStart(FormModel& model);

// "Ziehungen importieren…": a file chosen in the open dialog is imported as importDrawsFrom does.
void importDraws(FormModel& model);
// Imports a history file (chosen in the dialog or dropped on the window): the message with the
// draws added, replaced, unchanged and refused, then the newest draw shown with its sheet check,
// as after a download, and the health check of the imported dates. A file with no usable draw
// ends the command with its problem and changes nothing.
void importDrawsFrom(FormModel& model, const QString& path);

} // namespace divoziz
