// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/evaluation/sheetcheck.h"

#include <algorithm>
#include <array>

#include "core/evaluation/hitcounter.h"
#include "core/model/formmodel.h"
#include "core/model/uiport.h"
#include "core/platform/integertext.h"

using namespace Qt::StringLiterals;

namespace divoziz {

int Komplettcheck(FormModel& model)
{
    for (auto& entry : model.Statistik)
        entry = {0, 0, 0};
    if (!model.sortieren)
        return 0;

    TipSheet& sheet = model.sheet();
    int best = 0;
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        std::array<int, 5> values{};
        bool evaluable = true;
        for (int column = 1; column <= 5 && evaluable; ++column) {
            const std::optional<int> value = parseInteger(sheet.field(row, column));
            if (value)
                values[static_cast<size_t>(column - 1)] = *value;
            else
                evaluable = false;
        }
        if (!evaluable) {
            sheet.setHitsDisplay(row, QString(), TipSheet::HitsColour::Black);
            for (int column = 1; column <= TipSheet::kFields; ++column)
                sheet.setFieldColour(row, column, TipSheet::FieldColour::Normal);
            sheet.setField(row, TipSheet::kKeyColumn, QString());
            continue;
        }

        int sum = 0;
        for (int v : values)
            sum += v;
        sheet.setCrossSumDisplay(row, QString::number(sum));
        std::sort(values.begin(), values.end());
        for (int column = 1; column <= 5; ++column)
            sheet.setField(row, column, QString::number(values[static_cast<size_t>(column - 1)]));

        Zettelcheck(model,
                    sheet.field(row, 1),
                    sheet.field(row, 2),
                    sheet.field(row, 3),
                    sheet.field(row, 4),
                    sheet.field(row, 5),
                    sheet.field(row, 6));
        for (int column = 1; column <= 5; ++column) {
            sheet.setFieldColour(row,
                                 column,
                                 model.Treffer[static_cast<size_t>(column)]
                                     ? TipSheet::FieldColour::Green
                                     : TipSheet::FieldColour::Normal);
        }
        // Gewinn can exceed 5 for a row holding a number twice; the statistic has rows 0..6.
        const size_t statRow = static_cast<size_t>(std::clamp(model.Gewinn, 0, 6));
        ++model.Statistik[statRow][model.Zusatz ? 1 : 0];

        const bool wins = model.Gewinn >= 2 || (model.Gewinn == 0 && model.Zusatz);
        QString hits = QString::number(model.Gewinn);
        if (model.Zusatz)
            hits += u" + R"_s;
        sheet.setHitsDisplay(
            row, hits, wins ? TipSheet::HitsColour::Red : TipSheet::HitsColour::Black);
        if (wins)
            model.ui().playSound(model.Home + model.SoundName);

        best = std::max(best, 100 * model.Gewinn + (model.Zusatz ? 1 : 0));
        sheet.setFieldColour(row,
                             TipSheet::kKeyColumn,
                             model.Zusatz ? TipSheet::FieldColour::Green
                                          : TipSheet::FieldColour::Normal);
    }
    return best;
}

void leaveTipField(FormModel& model)
{
    if (model.sortieren)
        Komplettcheck(model);
}

} // namespace divoziz
