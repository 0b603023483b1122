// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator/numberselection.h"

#include <algorithm>
#include <stdexcept>

#include "core/evaluation/sheetcheck.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/platform/commanderror.h"
#include "core/platform/integertext.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Same value as NumberPool::kInitialSize, so a rebuilt pool never has fewer positions than a fresh
// one.
constexpr int kMinimumPoolPositions = 501;

// Weight lists lie in the program folder, like every other file of the program.
FileDialogRequest weightListRequest(const FormModel& model)
{
    // The suggested file is the program folder, then today's date as yyyyMMdd, then the .qwl
    // extension.
    return {model.Home + model.today().toString(u"yyyyMMdd"_s) + u".qwl"_s,
            u"qwl"_s,
            u"Werteliste|*.qwl"_s};
}

// The weight as the pool rebuild reads it: 0 becomes 1; the number is appended w + 1 times.
// Only a whole number can stand here (loads refuse anything else, clicks write numbers).
qint64 appendCount(const QString& weight)
{
    // An unreadable weight counts as 0 and so as 1. Weight "3" appends 4 entries, "" or "0"
    // appends 2, and -1 or lower appends none.
    qint64 w = parseInteger(weight).value_or(0);
    if (w == 0)
        w = 1;
    return std::max<qint64>(w + 1, 0);
}

} // namespace

void saveWeightList(FormModel& model)
{
    NumberSelectionModel& dialog = model.numberSelection();
    const std::optional<QString> path = model.ui().saveFileName(weightListRequest(model));
    if (!path)
        return;
    // The file gets the weights as they stand; only after writing do checked boxes with an empty
    // weight show 1 in the dialog.
    writeFileAtomically(*path, dialog.weightListText());
    // Clamping keeps the box loop within 1..kBoxes whatever MaxZahl holds.
    const int boxes = std::clamp(dialog.MaxZahl, 0, NumberSelectionModel::kBoxes);
    for (int box = 1; box <= boxes; ++box) {
        if (dialog.isChecked(box) && dialog.weight(box).isEmpty())
            dialog.setWeight(box, u"1"_s);
    }
}

void loadWeightList(FormModel& model)
{
    const std::optional<QString> path = model.ui().openFileName(weightListRequest(model));
    if (!path)
        return;
    const QStringList lines = textLines(decodeText(readFileBytes(*path)));
    // A nonzero result is used as the 1-based number of the rejected line, hence lines[bad - 1] in
    // the notice.
    const int bad = model.numberSelection().applyWeightList(lines);
    if (bad != 0)
        model.ui().showMessage(notices::weightListLineNotANumber(*path, bad, lines[bad - 1]));
}

void fillSelectionFromPool(FormModel& model, const std::vector<int>& positions, int end)
{
    NumberSelectionModel& dialog = model.numberSelection();
    model.ui().setActivePage(Page::Tips);
    dialog.Zufall = model.message(MessageId::RandomPick);
    dialog.Stopp = model.message(MessageId::StopPick);
    dialog.MaxZahl = NumberSelectionModel::kBoxes;
    std::array<int, NumberSelectionModel::kBoxes + 1> counts{};
    // Position 0 is skipped, and last is clamped to the vector's final index so an end beyond its
    // size reads only what exists; numbers outside 1..kBoxes are not counted.
    const int last = std::min(end, static_cast<int>(positions.size()) - 1);
    for (int p = 1; p <= last; ++p) {
        const int number = positions[static_cast<size_t>(p)];
        if (number >= 1 && number <= NumberSelectionModel::kBoxes)
            ++counts[static_cast<size_t>(number)];
    }
    for (int box = 1; box <= NumberSelectionModel::kBoxes; ++box) {
        const int count = counts[static_cast<size_t>(box)];
        // Weights show raw counts: a number held 3 times shows weight 3, which
        // rebuildPoolFromSelection turns into 4 entries.
        dialog.setChecked(box, count > 0);
        dialog.setWeight(box, QString::number(count));
    }
    model.ui().setBusy(false);
}

int rebuildPoolFromSelection(FormModel& model, std::vector<int>& positions)
{
    NumberSelectionModel& dialog = model.numberSelection();
    const int boxes = std::clamp(dialog.MaxZahl, 0, NumberSelectionModel::kBoxes);
    dialog.Zufall = model.message(MessageId::RandomPick);
    dialog.Stopp = model.message(MessageId::StopPick);
    // Summed in 64 bits so that large weights cannot overflow before the size check.
    qint64 total = 0;
    for (int box = 1; box <= boxes; ++box) {
        if (dialog.isChecked(box))
            total += appendCount(dialog.weight(box));
    }
    // The check comes before assign, so when it throws, the pool keeps its old contents.
    if (total > NumberSelectionModel::kMaximumPoolSize)
        throw CommandError(notices::poolTooLarge(total, NumberSelectionModel::kMaximumPoolSize));

    // Worked case: boxes 4 and 9 checked with weights "2" and "" give total 3 + 2 = 5. The vector
    // gets 501 zeros, positions 1..3 hold 4, positions 4..5 hold 9, and 5 is returned. Position 0
    // stays 0.
    positions.assign(static_cast<size_t>(std::max<qint64>(kMinimumPoolPositions, total + 1)), 0);
    size_t n = 0;
    for (int box = 1; box <= boxes; ++box) {
        if (!dialog.isChecked(box))
            continue;
        for (qint64 k = appendCount(dialog.weight(box)); k > 0; --k)
            positions[++n] = box;
    }
    // n equals total here, and the size check has kept that at or below kMaximumPoolSize.
    return static_cast<int>(n);
}

void TippEdit(FormModel& model, int row)
{
    // Rows outside 1..TipSheet::kRows throw before the dialog is touched.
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

    for (int box = 1; box <= NumberSelectionModel::kBoxes; ++box) {
        dialog.setChecked(box, false);
        dialog.setColour(box, BoxColour::InfoBackground);
    }
    for (int column = 1; column <= 5; ++column) {
        // Fields hold only empty texts or 1..54, so a non-empty field names a box.
        const std::optional<int> number = parseInteger(sheet.field(row, column));
        // Reading stops at the first empty field, so boxes named in later fields are not marked.
        if (!number)
            break;
        dialog.setChecked(*number, true);
        dialog.setColour(*number, BoxColour::Yellow);
    }

    // Fields are written only on Ok, in ascending box order, at most five. With three boxes
    // checked, columns 4 and 5 keep their old text.
    if (dialog.showModal(model.ui()) == SelectionResult::Ok) {
        int column = 1;
        for (int box = 1; box <= NumberSelectionModel::kBoxes && column <= 5; ++box) {
            if (dialog.isChecked(box))
                sheet.setField(row, column++, QString::number(box));
        }
    }

    // The row-edit setup is undone whether or not Ok was chosen, and the sheet check runs either
    // way.
    dialog.setRandomPickVisible(false);
    dialog.setCalculateVisible(true);
    for (int box = 1; box <= NumberSelectionModel::kBoxes; ++box)
        dialog.setColour(box, BoxColour::InfoBackground);
    dialog.setCaption(model.message(MessageId::SelectionCaption));
    dialog.Zufall = model.message(MessageId::RandomPick);
    dialog.Stopp = model.message(MessageId::StopPick);
    Komplettcheck(model);
}

} // namespace divoziz
