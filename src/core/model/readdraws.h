// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "core/model/drawrecord.h"

namespace divoziz {

class FormModel;

// Reads every whole record of the draw file and says in status panel 0 when an incomplete
// last record was ignored. Throws CommandError when the file cannot be read.
std::vector<DrawRecord> readDraws(FormModel& model);
// The same, keeping the records read before a read error; `failed` tells whether one came.
std::vector<DrawRecord> readDrawsUpToError(FormModel& model, bool& failed);

} // namespace divoziz
