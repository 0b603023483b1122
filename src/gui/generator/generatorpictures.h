// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace divoziz {

class CalculationPage;
class FormModel;
class NumberSelectionDialog;

// Renders each sub-page of the calculation page, at the page's current size, into PNG files
// named "<prefix>-<n>-<sub-page>.png" in `folder`. Returns the files written.
QStringList
renderCalculationSubPages(CalculationPage& page, const QString& folder, const QString& prefix);

// Renders the number selection dialog as the generator shows it (a pool as weights) and as
// the row edit shows it (a row, then the animated pick rolling), into PNG files in `folder`.
// The dialog's model is left as the row edit leaves it. Returns the files written.
QStringList
renderNumberSelection(FormModel& model, NumberSelectionDialog& dialog, const QString& folder);

} // namespace divoziz
