// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/historysearch.h"

#include <array>

#include "core/analysis/prizecategories.h"
#include "core/analysis/workprogress.h"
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

    WorkProgress progress(model, static_cast<qint64>(records.size()));
    qint64 step = 0;
    for (const DrawRecord& record : records) {
        if (!progress.advance(step++))
            return;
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
                onFound({model.Datum1, row, count, model.Gewinn, model.Zusatz});
            const QString text = model.message(12) +
                                 model.locale().toString(model.Datum1, QLocale::ShortFormat) +
                                 model.message(13);
            if (!model.ui().askYesNo(model.message(13), text))
                return;
        }
    }
}

} // namespace divoziz

namespace divoziz {

QList<QStringList> searchCsv(const std::vector<HistorySearchHit>& hits)
{
    QList<QStringList> rows{
        {u"date"_s, u"row"_s, u"count"_s, u"hits"_s, u"key_hit"_s, u"category"_s}};
    for (const HistorySearchHit& hit : hits) {
        const std::optional<PrizeCategory> category = prizeCategory(hit.hits, hit.keyHit);
        rows << QStringList{hit.date.toString(u"yyyy-MM-dd"_s),
                            QString::number(hit.row),
                            QString::number(hit.count),
                            QString::number(hit.hits),
                            hit.keyHit ? u"1"_s : u"0"_s,
                            category ? categoryName(*category) : QString()};
    }
    return rows;
}

} // namespace divoziz
