// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

class FormModel;

// The first step of closing the main window: a running calculation stops as at its stop click,
// a back-test ends after it, an analysis at its next step as at its stop button, and no further
// run starts, so the program ends at once instead of computing on behind a closed window.
void stopRunningWork(FormModel& model);

} // namespace divoziz
