// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/generator/generatorpictures.h"

#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>

#include "core/generator/numberselection.h"
#include "core/model/formmodel.h"
#include "core/model/numberselectionmodel.h"
#include "gui/generator/numberselectiondialog.h"
#include "gui/widgets/settleevents.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Polishing and settling pending events first lets layout and palette changes reach the widget
// before it is grabbed; only files that were saved are added to `written`.
void save(QWidget& widget, const QString& path, QStringList& written)
{
    widget.ensurePolished();
    settleEvents();
    if (widget.grab().save(path, "PNG"))
        written.append(path);
}

} // namespace

QStringList
renderNumberSelection(FormModel& model, NumberSelectionDialog& dialog, const QString& folder)
{
    // mkpath also creates missing parents; if it fails, each save fails and no path is recorded.
    QDir().mkpath(folder);
    const QDir dir(folder);
    QStringList written;
    NumberSelectionModel& selection = model.numberSelection();
    using BoxColour = NumberSelectionModel::BoxColour;

    // Generator mode: a pool that favours a few numbers, one of them shown in the status.
    std::vector<int> pool(501, 0);
    // `end` is the last filled index of the pool; it is raised before each write, so index 0 stays
    // unused and the entries run from 1 to `end`.
    int end = 0;
    for (int number = 1; number <= 54; ++number) {
        if (number % 11 == 0)
            continue; // left out of the pool
        // Multiples of 7 get two extra copies and multiples of 5 one: 35 gets 4, 14 gets 3, 10
        // gets 2, 3 gets 1. The 50 numbers not left out give 50 + 7·2 + 10 = 74 entries, so `end`
        // is 74.
        const int copies = 1 + (number % 7 == 0 ? 2 : 0) + (number % 5 == 0 ? 1 : 0);
        for (int k = 0; k < copies; ++k)
            pool[static_cast<size_t>(++end)] = number;
    }
    fillSelectionFromPool(model, pool, end);
    // Box 14 holds three copies, so hovering it shows a status for a favoured number.
    selection.hoverBox(14);
    // The dialog has a fixed size, so it is resized to its layout before each grab.
    dialog.adjustSize();
    save(dialog, dir.filePath(u"number-selection-generator.png"_s), written);

    // Row edit mode, prepared as the row edit does it, with a row of five numbers.
    selection.Zufall = model.message(MessageId::RandomPick);
    selection.Stopp = model.message(MessageId::StopPick);
    selection.setCalculateVisible(false);
    selection.setRandomPickVisible(true);
    selection.setRandomPickCaption(selection.Zufall);
    // At most five numbers, matching the five boxes checked below.
    selection.MaxTipp = 5;
    selection.setCaption(u"3."_s + model.message(MessageId::RowEditCaption));
    // Every box is cleared first, so only the row's five numbers stay checked and yellow.
    for (int box = 1; box <= NumberSelectionModel::kBoxes; ++box) {
        selection.setChecked(box, false);
        selection.setColour(box, BoxColour::InfoBackground);
    }
    for (int number : {4, 9, 30, 41, 52}) {
        selection.setChecked(number, true);
        selection.setColour(number, BoxColour::Yellow);
    }
    dialog.adjustSize();
    save(dialog, dir.filePath(u"number-selection-row-edit.png"_s), written);

    // The animated pick rolling, with two picks fixed; the ticks come from here, not the timer.
    selection.advanceRandomPick();
    dialog.timer()->stop();
    for (int click = 0; click < 2; ++click) {
        selection.randomPickTick(model.random());
        selection.advanceRandomPick();
    }
    selection.randomPickTick(model.random());
    dialog.adjustSize();
    save(dialog, dir.filePath(u"number-selection-random-pick.png"_s), written);

    // Visibility, colours and caption are set back for the generator; the checked boxes stay as
    // the row left them.
    selection.close();
    selection.setRandomPickVisible(false);
    selection.setCalculateVisible(true);
    for (int box = 1; box <= NumberSelectionModel::kBoxes; ++box)
        selection.setColour(box, BoxColour::InfoBackground);
    selection.setCaption(model.message(MessageId::SelectionCaption));
    return written;
}

} // namespace divoziz
