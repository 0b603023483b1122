// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

class FormModel;
class KeyValues;

// The main window's client area as designed; the page content is laid out for it.
inline constexpr int kDesignedWidth = 536;
inline constexpr int kDesignedHeight = 447;

// The main window's create step: the state fields, the stored settings when there are any (the
// command-line program without them keeps every designed value), the proxy port default, a
// clock seed for the random generator, and today as the end date. `designedHeight` is the
// window height the page content was laid out for; it starts the scaling rule and, with the
// designed width, the window size before the stored one is read.
void createForm(FormModel& model, int designedHeight, const KeyValues* settings = nullptr);

// The last start-up step before the message loop: the draw of `DateTimePicker1`'s date (with
// its sheet check), then the number distribution chart.
void showStartPicture(FormModel& model);

// The first step of closing the main window: a running calculation stops as at its stop click,
// a back-test ends after it, an analysis at its next step as at its stop button, and no further
// run starts, so the program ends at once instead of computing on behind a closed window.
void stopRunningWork(FormModel& model);

// The main window's resize: returns the factor by which the page content is to be scaled, 1
// when the height is that of the last scaling. Only the height counts.
double scaleForHeight(FormModel& model, int height);

} // namespace divoziz
