// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace divoziz {

class FormModel;
class MainWindow;

// Renders every page of the main window (the hidden one included, each sub-page of
// "Berechnung" apart) into PNG files in `folder`: at the designed size, at twice the designed
// height with the designed width, and at twice the designed size; then the manual entry
// dialog and the number selection dialog in its two modes. Returns the files written.
QStringList renderPages(MainWindow& window, const QString& folder);

// A sheet to look at: twelve rows typed in through the field validation, row 2 locked, and
// the sheet check against the shown draw, so hits, colours and a lock show on the pictures.
void fillSampleSheet(FormModel& model);

} // namespace divoziz
