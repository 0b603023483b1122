// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/historysearch.h"

#include <array>

#include "core/draws/drawview.h"
#include "core/evaluation/hitcounter.h"
#include "core/model/controltable.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/model/readdraws.h"
#include "core/model/tipsheet.h"
#include "core/model/uiport.h"
#include "core/platform/integertext.h"

using namespace Qt::StringLiterals;

namespace divoziz {

void searchHistory(FormModel& model, const std::function<void(const HistorySearchHit&)>& onFound)
{
    FormControls& controls = model.controls();
    const bool withKey = controls.isChecked(Check::KeyCountsAsHit);
    const QString answer =
        model.ui().inputBox(model.message(10), model.message(11), QString::number(withKey ? 7 : 5));
    const int threshold = toInteger(answer);

    const std::vector<DrawRecord> records = readDraws(model);
    const double start = dayCountFromDate(controls.dateTimePicker2());
    const double end = dayCountFromDate(controls.dateTimePicker1());
    TipSheet& sheet = model.sheet();

    for (const DrawRecord& record : records) {
        if (record.date < start || record.date > end)
            continue;
        makeShownDraw(model, record, DrawTextFormat::PreviousNext);
        controls.setText(control::name(control::kHeaderDrawText),
                         controls.text(control::name(control::kDrawText)));
        for (int row = 1; row <= TipSheet::kRows; ++row) {
            const std::array<QString, TipSheet::kFields> texts = sheet.rowTexts(row);
            Zettelcheck(model, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]);
            int count = model.Gewinn;
            // Only the first row may count its key number; the display keeps the plain count.
            if (row == 1 && withKey && model.Zusatz)
                ++count;
            QString hits = QString::number(model.Gewinn);
            if (model.Zusatz)
                hits += u" + R"_s;
            sheet.setHitsDisplay(row,
                                 hits,
                                 model.Gewinn >= 3 ? TipSheet::HitsColour::Red
                                                   : TipSheet::HitsColour::Black);
            if (count < threshold)
                continue;
            if (onFound)
                onFound({model.Datum1, row, count});
            const QString text = model.message(12) +
                                 model.locale().toString(model.Datum1, QLocale::ShortFormat) +
                                 model.message(13);
            if (!model.ui().askYesNo(model.message(13), text))
                return;
        }
    }
}

} // namespace divoziz
