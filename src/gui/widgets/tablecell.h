// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QTableWidgetItem;

namespace divoziz {

// A cell of a report table: selectable but not editable, a number right-aligned.
QTableWidgetItem* tableCell(const QString& text, bool number);

} // namespace divoziz
