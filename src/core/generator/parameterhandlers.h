// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

class FormModel;

// Handlers that keep the calculation parameters consistent with each other.

// "Max. Berechnungsläufe" changed: the run limit follows.
void UpDown7Changing(FormModel& model);
// The minimum counts of even and odd numbers never exceed 6 together.
void UpDown15MouseDown(FormModel& model);
void UpDown15MouseUp(FormModel& model);
void UpDown16MouseDown(FormModel& model);
void UpDown16MouseUp(FormModel& model);
// The minimum overlap stays at or below the maximum overlap.
void UpDown3MouseDown(FormModel& model);
void UpDown9MouseUp(FormModel& model);

} // namespace divoziz
