// SPDX-License-Identifier: GPL-3.0-or-later
#include <bit>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/model/numberselectionmodel.h"
#include "core/platform/commanderror.h"
#include "core/wheel/wheeldialogmodel.h"
#include "core/wheel/wheelfiles.h"
#include "core/wheel/wheelkeys.h"
#include "core/wheel/wheelsystem.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using Row = std::array<QString, 6>;

// The full system of seven numbers: 21 rows, two parts of twelve and nine.
WheelSystem fullSystemOfSeven()
{
    // Of the 128 subsets of seven positions, C(7,5) = 21 have exactly five bits set, one per row
    // of the full system.
    std::vector<quint32> masks;
    for (quint32 mask = 0; mask < 128; ++mask) {
        if (std::popcount(mask) == 5)
            masks.push_back(mask);
    }
    WheelSystem system = provenWheelSystem({3, 9, 14, 22, 30, 41, 50}, {5, 5}, masks);
    // Keys cycle 0, 1, 2 by row index, so row 11 gets key 2 and row 20 gets key 2.
    for (size_t row = 0; row < system.rows.size(); ++row)
        system.keys.push_back(static_cast<int>(row % 3));
    return system;
}

// The sheet's row layout: five numbers, then the key as the sixth field.
Row rowTexts(const WheelRow& row, int key)
{
    Row texts;
    for (size_t i = 0; i < 5; ++i)
        texts[i] = QString::number(row[i]);
    texts[5] = QString::number(key);
    return texts;
}

class WheelFilesTest : public ::testing::Test
{
protected:
    // Parts are written to the Tipps folder under the fixture's home; part(n) reads
    // System_7_5-5_n.qtp there.
    QString tipps() const { return fx.home() + u"Tipps/"_s; }
    QByteArray part(int n) const
    {
        return test::readBytes(tipps() + u"System_7_5-5_"_s + QString::number(n) + u".qtp"_s);
    }

    test::ModelFixture fx;
};

TEST_F(WheelFilesTest, ApplyFillsTheUnlockedRowsAndWritesEveryPart)
{
    const WheelSystem system = fullSystemOfSeven();
    ASSERT_TRUE(system.proof.proven);
    ASSERT_EQ(system.rows.size(), 21u);
    TipSheet& sheet = fx.model->sheet();
    sheet.setField(2, 1, u"1"_s);
    // A locked row must be skipped, so the system's rows fill only the other sheet rows.
    sheet.setLocked(2, true);
    sheet.setField(5, 1, u"7"_s); // unlocked: replaced

    const QStringList paths = applyWheel(*fx.model, system);
    EXPECT_EQ(paths,
              (QStringList{tipps() + u"System_7_5-5_1.qtp"_s, tipps() + u"System_7_5-5_2.qtp"_s}));
    // Rows 1, 3, 4, ... take the system's first eleven rows; the locked row 2 stays.
    EXPECT_EQ(sheet.rowTexts(1), rowTexts(system.rows[0], 0));
    EXPECT_EQ(sheet.field(2, 1), u"1"_s);
    EXPECT_EQ(sheet.rowTexts(3), rowTexts(system.rows[1], 1));
    // Sheet rows 1 and 3 to 12 are the eleven unlocked rows of the first twelve, so row 12 takes
    // system row 10, whose key is 10 % 3 = 1.
    EXPECT_EQ(sheet.rowTexts(12), rowTexts(system.rows[10], 1));

    // Twelve rows in the first part, nine in the second, in the tip file's row encoding.
    const QList<QByteArray> first = part(1).split('\n');
    // Twelve lines, each ending in "\r\n", split into 13 pieces, the last one empty.
    ASSERT_EQ(first.size(), 13);
    // The first mask, 0b0011111, picks the first five numbers; row 11 takes key 11 % 3 = 2.
    EXPECT_EQ(first[0], "3,9,14,22,30,0\r");
    EXPECT_EQ(first[11], "3,14,22,30,50,2\r");
    EXPECT_EQ(part(2).count('\n'), 9);
    // The last of the 21 rows leaves out the first two numbers and has key 20 % 3 = 2.
    EXPECT_TRUE(part(2).endsWith("22,30,41,50,2\r\n"));
}

TEST_F(WheelFilesTest, AShorterSystemRemovesTheLongerOnesLaterParts)
{
    QDir().mkpath(tipps());
    for (int n = 1; n <= 4; ++n)
        test::writeFile(tipps() + u"System_7_5-5_"_s + QString::number(n) + u".qtp"_s, "old");
    // File 6 lies past the gap at 5 and is expected to stay, while stale parts 3 and 4 of the
    // series are removed.
    test::writeFile(tipps() + u"System_7_5-5_6.qtp"_s, "not part of the series");
    writeWheelFiles(fullSystemOfSeven(), tipps());
    EXPECT_NE(part(1), "old");
    EXPECT_NE(part(2), "old");
    EXPECT_FALSE(QFile::exists(tipps() + u"System_7_5-5_3.qtp"_s));
    EXPECT_FALSE(QFile::exists(tipps() + u"System_7_5-5_4.qtp"_s));
    EXPECT_TRUE(QFile::exists(tipps() + u"System_7_5-5_6.qtp"_s));
}

TEST_F(WheelFilesTest, ASystemThatFailsItsProofIsNeverWritten)
{
    WheelSystem system = fullSystemOfSeven();
    // With one of the 21 rows gone, a fresh proof of the 5-of-5 guarantee fails.
    system.rows.pop_back();
    system.proof = proveWheel(system.numbers, system.guarantee, system.rows);
    ASSERT_FALSE(system.proof.proven);
    fx.model->sheet().setField(1, 1, u"8"_s);
    // The throw must come before any output, so neither the folder nor the sheet changes.
    EXPECT_THROW(applyWheel(*fx.model, system), CommandError);
    EXPECT_FALSE(QDir(tipps()).exists());
    EXPECT_EQ(fx.model->sheet().field(1, 1), u"8"_s);
}

TEST_F(WheelFilesTest, KeysPerRowPerSheetOrFixed)
{
    EXPECT_EQ(wheelKeys(*fx.model, {WheelKeys::Mode::Fixed, 4}, 3), (std::vector<int>{4, 4, 4}));
    // Cycle mode counts keys 0 to 9 by row index and wraps, so row 10 gets 0 again.
    EXPECT_EQ(wheelKeys(*fx.model, {WheelKeys::Mode::Cycle, 4}, 12),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));

    // The sheet's rule, "longest absent": key 7 never came, so every sheet gets 7.
    std::vector<DrawRecord> draws;
    for (int week = 0; week < 12; ++week)
        draws.push_back(test::record(
            QDate(2024, 1, 6).addDays(7 * week), {1, 2, 3, 4, 5}, week % 10 == 7 ? 8 : week % 10));
    fx.writeDraws(draws);
    FormControls& controls = fx.model->controls();
    // Avoiding recent keys is switched off so that only the "longest absent" rule decides.
    controls.setChecked(Check::AvoidRecentKeys, false);
    controls.setKeyOption(2);
    EXPECT_EQ(wheelKeys(*fx.model, {}, 13), std::vector<int>(13, 7));

    // At random: one key for each sheet of twelve rows.
    controls.setKeyOption(0);
    fx.model->random().setSeed(99);
    const std::vector<int> keys = wheelKeys(*fx.model, {}, 30);
    ASSERT_EQ(keys.size(), 30u);
    // Rows 0 to 11, 12 to 23 and 24 to 29 each share the key of their block's first row.
    for (size_t row = 0; row < keys.size(); ++row)
        EXPECT_EQ(keys[row], keys[row / 12 * 12]) << row;
    // The same seed must reproduce the same keys.
    fx.model->random().setSeed(99);
    EXPECT_EQ(wheelKeys(*fx.model, {}, 30), keys);
}

// The dialog's model: numbers from the grid, the search, "Übernehmen".
TEST_F(WheelFilesTest, DialogChoosesBuildsAndApplies)
{
    WheelDialogModel dialog(*fx.model);
    dialog.setEffort(0.02);
    // The grid callback checks the multiples of five up to 45, so nine numbers are chosen.
    fx.ui.onNumberSelection = [](NumberSelectionModel& grid) {
        for (int box = 1; box <= NumberSelectionModel::kBoxes; ++box)
            grid.setChecked(box, box % 5 == 0 && box <= 45);
        return SelectionResult::Ok;
    };
    dialog.chooseOnGrid();
    EXPECT_EQ(dialog.numbers(), (QList<int>{5, 10, 15, 20, 25, 30, 35, 40, 45}));
    EXPECT_EQ(dialog.numbersText(), u"5,10,15,20,25,30,35,40,45"_s);
    // The grid goes back to how the generator shows it.
    EXPECT_TRUE(fx.model->numberSelection().isCalculateVisible());

    dialog.setGuarantee({3, 3});
    dialog.setKeys({WheelKeys::Mode::Fixed, 6});
    int events = 0;
    // Counts event-processing calls to show that build keeps the interface running during the
    // search.
    fx.ui.onProcessEvents = [&] { ++events; };
    dialog.build();
    EXPECT_GT(events, 0);
    const WheelSystem& system = dialog.system();
    ASSERT_TRUE(system.proof.proven);
    EXPECT_EQ(system.keys, std::vector<int>(system.rows.size(), 6));
    EXPECT_TRUE(dialog.canApply());
    EXPECT_EQ(dialog.coverage().from, 3);
    EXPECT_DOUBLE_EQ(dialog.coverage().share(3, 3), 1.0);
    // The cost follows the stake per row.
    dialog.setStakeCents(200);
    // A stake of 200 cents is 2.00 per row, times the row count, formatted as currency in the
    // current locale.
    const QString cost =
        QLocale().toCurrencyString(2.0 * static_cast<double>(system.rows.size()), u"€"_s);
    EXPECT_TRUE(dialog.summary().join(u'\n').contains(cost))
        << dialog.summary().join(u'\n').toStdString();

    const QStringList paths = dialog.apply();
    ASSERT_FALSE(paths.isEmpty());
    // The file name carries the count of numbers and the guarantee: nine numbers with 3-of-3 give
    // System_9_3-3.
    EXPECT_EQ(paths[0], tipps() + u"System_9_3-3_1.qtp"_s);
    EXPECT_EQ(fx.model->sheet().rowTexts(1), rowTexts(system.rows[0], 6));

    // A list that does not parse keeps the numbers and says why.
    EXPECT_FALSE(dialog.setNumbersText(u"1,2,zwei"_s));
    EXPECT_EQ(dialog.numbers().size(), 9);
    EXPECT_TRUE(dialog.statusText().contains(u"zwei"_s));
}

} // namespace
} // namespace divoziz
