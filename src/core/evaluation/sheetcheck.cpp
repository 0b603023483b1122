// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/evaluation/sheetcheck.h"

#include <algorithm>

#include "core/model/formmodel.h"
#include "core/model/uiport.h"
#include "core/platform/integertext.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Reads the five number fields of one row; the first field that does not parse returns the default
// check, so such a row stays not evaluable with zero cross sum and no hits.
RowCheck checkRow(const TipSheet& sheet, int row, const DrawValues& draw)
{
    RowCheck check;
    for (int column = 1; column <= 5; ++column) {
        const std::optional<int> value = parseInteger(sheet.field(row, column));
        if (!value)
            return check;
        check.sorted[static_cast<size_t>(column - 1)] = *value;
    }
    // From here all five values are known; the cross sum does not depend on order, so summing
    // before the sort gives the same result.
    check.evaluable = true;
    for (int v : check.sorted)
        check.crossSum += v;
    std::sort(check.sorted.begin(), check.sorted.end());
    // The hit counter sees the number fields as the check writes them, through their validation.
    TipSheet::RowTexts tip;
    // The sorted numbers are turned back into field text through the field validation, so the
    // counter compares exactly the text showRow writes later, with the key field taken unchanged
    // from the sheet.
    for (size_t i = 0; i < 5; ++i)
        tip[i] = TipSheet::validated(QString::number(check.sorted[i]), false);
    tip[TipSheet::kKeyColumn - 1] = sheet.field(row, TipSheet::kKeyColumn);
    check.hits = Zettelcheck(tip, draw);
    // Example: no hit with the key wins, one hit with the key does not, two hits win with or
    // without it.
    check.wins = check.hits.count >= 2 || (check.hits.count == 0 && check.hits.key);
    return check;
}

void showRow(TipSheet& sheet, int row, const RowCheck& check)
{
    using FieldColour = TipSheet::FieldColour;
    // A row that could not be judged is cleared: hits text emptied, every field colour reset and
    // the key field blanked.
    if (!check.evaluable) {
        sheet.setHitsDisplay(row, QString(), TipSheet::HitsColour::Black);
        for (int column = 1; column <= TipSheet::kFields; ++column)
            sheet.setFieldColour(row, column, FieldColour::Normal);
        sheet.setField(row, TipSheet::kKeyColumn, QString());
        return;
    }
    sheet.setCrossSumDisplay(row, QString::number(check.crossSum));
    for (int column = 1; column <= 5; ++column)
        sheet.setField(row, column, QString::number(check.sorted[static_cast<size_t>(column - 1)]));
    // A field turns green when the counter marked its position as a hit; positions follow the
    // sorted order just written above.
    for (int column = 1; column <= 5; ++column) {
        sheet.setFieldColour(row,
                             column,
                             check.hits.numbers[static_cast<size_t>(column - 1)]
                                 ? FieldColour::Green
                                 : FieldColour::Normal);
    }
    sheet.setHitsDisplay(row,
                         check.hitsText(),
                         check.wins ? TipSheet::HitsColour::Red : TipSheet::HitsColour::Black);
}

} // namespace

QString RowCheck::hitsText() const
{
    QString text = QString::number(hits.count);
    // Example: 2 hits with the key give "2 + R", no hit without it gives "0".
    if (hits.key)
        text += u" + R"_s;
    return text;
}

std::optional<int> SheetCheck::lastHits() const
{
    // Walks the rows from the last backwards, so rows after it that could not be judged are passed
    // over.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->evaluable)
            return it->hits.count;
    }
    return std::nullopt;
}

SheetCheck checkSheet(const TipSheet& sheet, const DrawValues& draw)
{
    SheetCheck check;
    check.performed = true;
    check.draw = draw;
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        const RowCheck& judged = check.rows[static_cast<size_t>(row - 1)] =
            checkRow(sheet, row, draw);
        if (!judged.evaluable)
            continue;
        // A row holding a number twice can exceed 5 hits; the statistic has rows 0..6.
        const size_t statRow = static_cast<size_t>(std::clamp(judged.hits.count, 0, 6));
        // The key hit picks column 1, otherwise column 0; e.g. 3 hits with the key add one to
        // statistic[3][1].
        ++check.statistic[statRow][judged.hits.key ? 1 : 0];
        // Number hits outweigh the key: 3 hits without key score 300 and beat 2 hits with key at
        // 201.
        check.best = std::max(check.best, judged.score());
    }
    return check;
}

SheetCheck Komplettcheck(FormModel& model)
{
    // With the switch off nothing is judged or written; the result carries only the shown draw and
    // stays not performed.
    if (!model.sortieren) {
        SheetCheck skipped;
        skipped.draw = model.Zahl;
        return skipped;
    }
    // The whole sheet is judged before any field is rewritten, so every row is checked against its
    // text as entered.
    const SheetCheck check = checkSheet(model.sheet(), model.Zahl);
    TipSheet& sheet = model.sheet();
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        const RowCheck& judged = check.row(row);
        showRow(sheet, row, judged);
        if (!judged.evaluable)
            continue;
        if (judged.wins)
            model.ui().playSound(model.Home + model.SoundName);
        // On a judged row showRow leaves the key field's colour alone, so it is set here: green
        // when the key hit, normal otherwise.
        sheet.setFieldColour(row,
                             TipSheet::kKeyColumn,
                             judged.hits.key ? TipSheet::FieldColour::Green
                                             : TipSheet::FieldColour::Normal);
    }
    return check;
}

void leaveTipField(FormModel& model)
{
    // The returned check is dropped; only the changes to the sheet and the sounds matter here.
    if (model.sortieren)
        Komplettcheck(model);
}

} // namespace divoziz
