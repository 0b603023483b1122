// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/analysis/playedcheck.h"
#include "core/draws/drawview.h"
#include "core/model/drawfile.h"
#include "core/shell/drawupdate.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using test::record;

// A download that stores the draws it is given, one run at a time, as the service would.
class StoringDownload final : public DrawDownload
{
public:
    DownloadResult run(FormModel& model) override
    {
        DownloadResult result;
        if (!next.empty()) {
            model.drawFile().append(next.front());
            next.erase(next.begin());
            result.stored = 1;
        }
        showDrawOfDate(model);
        return result;
    }
    std::vector<DrawRecord> next;
};

QStringList wins(const ScriptedUi& ui)
{
    QStringList found;
    for (const QString& text : ui.texts(u"message"_s)) {
        if (text.startsWith(u"Gewinn am "_s))
            found << text;
    }
    return found;
}

TEST(PlayedCheckTest, ASheetIsCheckedAfterTheDownloadThatBringsItsDraw)
{
    test::ModelFixture fx(QDate(2024, 1, 8));
    FormModel& model = *fx.model;
    fx.writeDraws({record(QDate(2023, 12, 31), {5, 12, 20, 33, 47}, 2),
                   record(QDate(2024, 1, 7), {1, 8, 19, 28, 44}, 6)});
    auto download = std::make_unique<StoringDownload>();
    StoringDownload& storing = *download;
    model.setDownload(std::move(download));
    model.controls().setEndDate(QDate(2024, 1, 7));
    const auto setRow = [&](int row, std::array<int, 6> values) {
        for (int column = 1; column <= TipSheet::kFields; ++column)
            model.sheet().setField(
                row, column, QString::number(values[static_cast<size_t>(column - 1)]));
    };
    setRow(1, {1, 2, 3, 4, 5, 0});
    setRow(3, {3, 9, 17, 30, 41, 4});
    ASSERT_EQ(recordPlayedSheet(model, PlayedVia::HandOver).outcome, RecordOutcome::Recorded);

    // Before its draw the sheet waits; a download that stores nothing checks nothing.
    EXPECT_FALSE(playedOverview(model).sheets.at(0).draw.has_value());
    downloadAndCheck(model);
    EXPECT_TRUE(wins(fx.ui).isEmpty());

    // The draw of 14 January: row 3 has three numbers without its key, the sixth category.
    storing.next = {record(QDate(2024, 1, 14), {3, 9, 17, 22, 50}, 7),
                    record(QDate(2024, 1, 21), {3, 9, 17, 30, 41}, 4)};
    fx.clock.setToday(QDate(2024, 1, 15));
    downloadAndCheck(model);
    ASSERT_EQ(wins(fx.ui).size(), 1);
    EXPECT_TRUE(wins(fx.ui)[0].endsWith(u": Kategorie 6 in Reihe 3"_s))
        << wins(fx.ui)[0].toStdString();
    EXPECT_EQ(wins(fx.ui)[0].count(u'\n'), 0) << "row 1 won nothing";

    const PlayedOverview overview = playedOverview(model);
    ASSERT_EQ(overview.sheets.size(), 1u);
    const CheckedSheet& checked = overview.sheets[0];
    ASSERT_TRUE(checked.draw.has_value());
    EXPECT_EQ(checked.draw->qdate(), QDate(2024, 1, 14));
    ASSERT_EQ(checked.rows.size(), 2u);
    EXPECT_EQ(checked.rows[0].hits, 1);
    EXPECT_FALSE(checked.rows[0].category.has_value());
    EXPECT_EQ(checked.rows[1].hits, 3);
    EXPECT_FALSE(checked.rows[1].keyHit);
    EXPECT_EQ(checked.rows[1].category, PrizeCategory::Three);
    EXPECT_EQ(checked.best, PrizeCategory::Three);
    EXPECT_TRUE(checked.sheet.announced);
    EXPECT_EQ(overview.totals.checked, 1);
    EXPECT_EQ(overview.totals.spentCents, 300);
    EXPECT_EQ(overview.totals.wins[5], 1);
    EXPECT_EQ(overview.totals.balanceCents(), -300);

    // The next draw, which row 3 would have hit in full, is not this sheet's: no new message,
    // and the win already announced is not announced again.
    fx.clock.setToday(QDate(2024, 1, 22));
    downloadAndCheck(model);
    EXPECT_EQ(wins(fx.ui).size(), 1);
    EXPECT_TRUE(announcePlayedWins(model).isEmpty());

    // The amount the user enters counts into the totals.
    setAmountWon(playedSheetsPath(model), checked.sheet.id, 1025);
    EXPECT_EQ(playedOverview(model).totals.balanceCents(), 1025 - 300);
    EXPECT_EQ(playedOverview(model, 2023).sheets.size(), 0u);
}

TEST(PlayedCheckTest, ASheetIsForTheDrawOfTheWeekEndingOnItsDate)
{
    const std::vector<DrawRecord> draws = {record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 0),
                                           record(QDate(2024, 1, 14), {6, 7, 8, 9, 10}, 1)};
    const struct
    {
        QDate date;
        std::optional<QDate> draw;
    } cases[] = {
        {QDate(2024, 1, 14), QDate(2024, 1, 14)}, // a draw day: that draw
        {QDate(2024, 1, 17), QDate(2024, 1, 14)}, // a Wednesday: the Sunday before
        {QDate(2024, 1, 20), QDate(2024, 1, 14)}, // six days after it
        {QDate(2024, 1, 13), QDate(2024, 1, 7)},
        {QDate(2024, 1, 21), std::nullopt}, // its draw is not stored yet
        {QDate(2024, 1, 6), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<DrawRecord> found = drawPlayedFor(c.date, draws);
        EXPECT_EQ(found ? std::optional<QDate>(found->qdate()) : std::nullopt, c.draw)
            << c.date.toString(Qt::ISODate).toStdString();
    }
}

} // namespace
} // namespace divoziz
