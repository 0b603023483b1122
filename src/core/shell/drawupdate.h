// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "core/analysis/datahealth.h"
#include "core/model/drawdownloader.h"

namespace divoziz {

class FormModel;

// To call after an import or a download has changed the draw file: checks it and, when it found
// a problem, shows the problems in one message box. Returns every finding.
std::vector<HealthFinding> reportDrawHealth(FormModel& model);

// "Daten prüfen": shows every finding, or that there is none, in a message box.
void showDrawHealth(FormModel& model);

// The download and the rebuild as the user starts them: when they stored draws, the draw file's
// health is checked after them, and what is wrong with it shows in one message box.
DownloadResult downloadAndCheck(FormModel& model);
std::optional<DownloadResult> rebuildAndCheck(FormModel& model);

} // namespace divoziz
