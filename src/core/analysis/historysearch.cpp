// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/historysearch.h"

#include <array>

#include "core/analysis/prizecategories.h"
#include "core/analysis/workprogress.h"
#include "core/draws/drawview.h"
#include "core/model/controltable.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/model/tipsheet.h"
#include "core/model/uiport.h"
#include "core/platform/integertext.h"

using namespace Qt::StringLiterals;

namespace divoziz {

// Checks every row of the sheet against one draw. The count used for the threshold can differ from
// the displayed count.
std::array<SearchRow, TipSheet::kRows>
searchStep(const TipSheet& sheet, const DrawValues& draw, bool keyCounts, int threshold)
{
    std::array<SearchRow, TipSheet::kRows> rows{};
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        SearchRow& result = rows[static_cast<size_t>(row - 1)];
        result.hits = Zettelcheck(sheet.rowTexts(row), draw);
        result.count = result.hits.count;
        // Only the first row may count its key number; the display keeps the plain count.
        if (row == 1 && keyCounts && result.hits.key)
            ++result.count;
        result.display = QString::number(result.hits.count);
        if (result.hits.key)
            result.display += u" + R"_s;
        // Colouring goes by the plain count, so a key hit never turns a row red.
        result.colour =
            result.hits.count >= 3 ? TipSheet::HitsColour::Red : TipSheet::HitsColour::Black;
        // Row 1 with 4 hits and a key hit, with the key counting, has count 5 and display "4 + R".
        // It reaches a threshold of 5, which other rows with the same hits would not.
        result.reached = result.count >= threshold;
    }
    return rows;
}

void searchHistory(FormModel& model, const std::function<void(const HistorySearchHit&)>& onFound)
{
    FormControls& controls = model.controls();
    const bool withKey = controls.isChecked(Check::KeyCountsAsHit);
    const QString answer = model.ui().inputBox(model.message(MessageId::SearchThresholdTitle),
                                               model.message(MessageId::SearchThresholdPrompt),
                                               QString::number(withKey ? 7 : 5));
    // The suggested threshold is 7 when the key counts and 5 when it does not.
    const int threshold = toInteger(answer);

    const std::vector<DrawRecord> records = model.readDraws();
    const double start = dayCountFromDate(controls.chartStartDate());
    const double end = dayCountFromDate(controls.endDate());
    TipSheet& sheet = model.sheet();

    WorkProgress progress(
        model.work().analysis, controls, model.ui(), static_cast<qint64>(records.size()));
    for (size_t index = 0; index < records.size(); ++index) {
        const DrawRecord& record = records[index];
        // Progress is counted by index in the file, including records outside the window. A stop
        // returns with no message.
        if (!progress.advance(static_cast<qint64>(index)))
            return;
        // Both ends of the chart window are inclusive.
        if (record.date < start || record.date > end)
            continue;
        model.work().analysis.setCurrentDate(record.qdate());
        makeShownDraw(model, record, DrawTextFormat::PreviousNext);
        // Previous and next go on from the draw the header shows, wherever the search stops.
        model.Position = static_cast<int>(index);
        controls.setText(control::name(control::kHeaderDrawText),
                         controls.text(control::name(control::kDrawText)));
        const std::array<SearchRow, TipSheet::kRows> rows =
            searchStep(sheet, record.values(), withKey, threshold);
        for (int row = 1; row <= TipSheet::kRows; ++row) {
            const SearchRow& found = rows[static_cast<size_t>(row - 1)];
            sheet.setHitsDisplay(row, found.display, found.colour);
            if (!found.reached)
                continue;
            // The hit is passed on before the question is asked, so it is recorded even when the
            // answer ends the search.
            if (onFound)
                onFound({record.qdate(), row, found.count, found.hits.count, found.hits.key});
            // The bar shows the draw reached while the question waits.
            progress.report(static_cast<qint64>(index) + 1);
            const QString text = model.message(MessageId::SearchFound) +
                                 model.locale().toString(record.qdate(), QLocale::ShortFormat) +
                                 model.message(MessageId::SearchFoundEnd);
            // A no answer ends the whole search, not only the current draw.
            if (!model.ui().askYesNo(model.message(MessageId::SearchFoundEnd), text))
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
        // Hits that match no prize category get an empty category cell.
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
