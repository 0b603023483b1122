// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace divoziz {

class FormModel;
class NumberSelectionDialog;

// Renders the number selection dialog as the generator shows it (a pool as weights) and as
// the row edit shows it (a row, then the animated pick rolling), into PNG files in `folder`.
// The dialog's model is left as the row edit leaves it. Returns the files written.
QStringList
renderNumberSelection(FormModel& model, NumberSelectionDialog& dialog, const QString& folder);

} // namespace divoziz
