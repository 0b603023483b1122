// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet/tipedit.h"

#include <stdexcept>

#include "core/evaluation/sheetcheck.h"
#include "core/model/formmodel.h"
#include "core/model/numberselectionmodel.h"
#include "core/model/tipsheet.h"
#include "core/platform/integertext.h"

using namespace Qt::StringLiterals;

namespace divoziz {

void TippEdit(FormModel& model, int row)
{
    // The row is checked before the dialog is touched, so an out-of-range row leaves the dialog
    // and sheet as they were.
    if (row < 1 || row > TipSheet::kRows)
        throw std::out_of_range("tip row out of range");
    NumberSelectionModel& dialog = model.numberSelection();
    TipSheet& sheet = model.sheet();
    using BoxColour = NumberSelectionModel::BoxColour;

    dialog.Zufall = model.message(MessageId::RandomPick);
    dialog.Stopp = model.message(MessageId::StopPick);
    dialog.setCalculateVisible(false);
    dialog.setRandomPickVisible(true);
    dialog.MaxTipp = 5;
    dialog.MaxZahl = NumberSelectionModel::kBoxes;
    dialog.setCaption(QString::number(row) + u'.' + model.message(MessageId::RowEditCaption));

    // Every box is cleared and recoloured first, so a selection left over from an earlier use of
    // the dialog does not carry into this row.
    for (int box = 1; box <= NumberSelectionModel::kBoxes; ++box) {
        dialog.setChecked(box, false);
        dialog.setColour(box, BoxColour::InfoBackground);
    }
    for (int column = 1; column <= 5; ++column) {
        // Fields hold only empty texts or 1..54, so a non-empty field names a box.
        const std::optional<int> number = parseInteger(sheet.field(row, column));
        // Reading stops at the first empty field, so numbers in later columns after a gap are
        // neither checked nor highlighted.
        if (!number)
            break;
        dialog.setChecked(*number, true);
        dialog.setColour(*number, BoxColour::Yellow);
    }

    // The sheet is written only on Ok; a cancelled dialog leaves the row unchanged.
    if (dialog.showModal(model.ui()) == SelectionResult::Ok) {
        int column = 1;
        // Boxes are scanned in ascending order, so the written row comes out sorted, and the
        // column limit stops after five checked boxes.
        for (int box = 1; box <= NumberSelectionModel::kBoxes && column <= 5; ++box) {
            if (dialog.isChecked(box))
                sheet.setField(row, column++, QString::number(box));
        }
    }

    // Whatever the dialog returned, it is put back into its general selection state: random pick
    // hidden, calculate shown, all boxes in the info colour and the general caption.
    dialog.setRandomPickVisible(false);
    dialog.setCalculateVisible(true);
    for (int box = 1; box <= NumberSelectionModel::kBoxes; ++box)
        dialog.setColour(box, BoxColour::InfoBackground);
    dialog.setCaption(model.message(MessageId::SelectionCaption));
    dialog.Zufall = model.message(MessageId::RandomPick);
    dialog.Stopp = model.message(MessageId::StopPick);
    // The sheet check runs after a cancel too.
    Komplettcheck(model);
}

} // namespace divoziz
