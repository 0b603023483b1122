// SPDX-License-Identifier: GPL-3.0-or-later
#include "numberselectionmodel.h"

#include "shell/formmodel.h"
#include "shell/uiport.h"

using namespace Qt::StringLiterals;

namespace divoziz {

NumberSelectionModel::NumberSelectionModel()
{
    // A fresh list has every box checked with weight 1.
    m_checked.fill(true);
    m_weights.fill(u"1"_s);
}

void fillFromPool(FormModel& model, const std::vector<int>& positions, int end)
{
    model.ui().setActivePage(Page::Tips);
    NumberSelectionModel& list = model.numberSelection();
    for (int number = 1; number <= NumberSelectionModel::kNumbers; ++number) {
        int count = 0;
        // Requires end < positions.size(); position 0 is not counted, and each number rescans the
        // whole range 1..end.
        for (int p = 1; p <= end; ++p)
            count += positions[static_cast<size_t>(p)] == number ? 1 : 0;
        list.setChecked(number, count > 0);
        list.setWeight(number, QString::number(count));
    }
    model.ui().setBusy(false);
}

int rebuildPool(FormModel& model, std::vector<int>& positions)
{
    NumberSelectionModel& list = model.numberSelection();
    // The vector keeps its size and grows one position at a time only when entries pass its end.
    std::fill(positions.begin(), positions.end(), 0);
    int n = 0;
    for (int number = 1; number <= NumberSelectionModel::kNumbers; ++number) {
        if (!list.isChecked(number))
            continue;
        // toInt gives 0 for non-numeric text, so such a weight becomes 1 and appends 2 entries;
        // weight 2 appends 3.
        int w = list.weight(number).toInt();
        if (w == 0)
            w = 1;
        for (int i = 0; i < w + 1; ++i) {
            ++n;
            if (n >= static_cast<int>(positions.size()))
                positions.resize(static_cast<size_t>(n) + 1, 0);
            positions[static_cast<size_t>(n)] = number;
        }
    }
    // n is the last position written, or 0 when no box is checked.
    return n;
}

} // namespace divoziz
