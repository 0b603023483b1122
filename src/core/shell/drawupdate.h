// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "core/model/drawdownloader.h"

namespace divoziz {

class FormModel;

// The download and the rebuild as the user starts them: when they stored draws, the draw file's
// health is checked after them, and what is wrong with it shows in one message box; then the
// played sheets whose draw has come are checked and a new win is announced.
DownloadResult downloadAndCheck(FormModel& model);
std::optional<DownloadResult> rebuildAndCheck(FormModel& model);

} // namespace divoziz
