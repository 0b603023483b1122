// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/tablecell.h"

#include <QTableWidgetItem>

namespace divoziz {

QTableWidgetItem* tableCell(const QString& text, bool number)
{
    // The caller owns the returned item until a table takes it, for example with setItem.
    auto* item = new QTableWidgetItem(text);
    // Without ItemIsEditable the cell can be selected but not edited.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace divoziz
