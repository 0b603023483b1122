// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

#include "core/model/drawdownloader.h"

namespace divoziz {

class FormModel;

// The download and the rebuild as the user starts them: a service that cannot be reached is
// named in a message; when they stored draws, the draw file's health is checked for the dates
// they asked for (faults in a message box, notes in status panel 0), then the played sheets
// whose draw has come are checked and a new win is announced.
DownloadResult downloadAndCheck(FormModel& model);
std::optional<DownloadResult> rebuildAndCheck(FormModel& model);

// The download when the window first shows: as the user's, except that a service that cannot
// be reached is told in status panel 0 only.
DownloadResult downloadAtStart(FormModel& model);

// "Ziehungen importieren…": a file chosen in the open dialog is imported as importDrawsFrom does.
void importDraws(FormModel& model);
// Imports a history file (chosen in the dialog or dropped on the window): the message with the
// draws added, replaced, unchanged and refused, then the newest draw shown with its sheet check,
// as after a download, and the health check of the imported dates. A file with no usable draw
// ends the command with its problem and changes nothing.
void importDrawsFrom(FormModel& model, const QString& path);

} // namespace divoziz
