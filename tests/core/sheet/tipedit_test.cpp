// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <set>

#include "core/generator/numberselection.h"
#include "core/model/numberselectionmodel.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using Row = std::array<QString, 6>;

// Tests TippEdit, which opens the number-selection dialog for one sheet row and writes the user's
// choice back into that row. The fixture's answer() installs the fake UI's onNumberSelection hook.
// When TippEdit shows the dialog, the hook records the caption, button visibility, MaxTipp and the
// checked and yellow boxes as prepared for the row, then checks exactly the given boxes and
// returns the given result. The constructor puts a shown draw into Zahl, so the sheet check that
// follows each edit has hits to display.
class TipEditTest : public ::testing::Test
{
protected:
    TipEditTest()
    {
        // The shown draw: 4 9 17 30 41, key 2, so the sheet check has something to mark.
        const int drawn[] = {4, 9, 17, 30, 41};
        for (size_t i = 1; i <= 5; ++i)
            fx.model->Zahl[i] = drawn[i - 1];
        // Index 7 holds the key. The drawn 4, 9, 17, 30, 41 with key 2 are what the hit counts
        // below are measured against.
        fx.model->Zahl[7] = 2;
    }
    TipSheet& sheet() { return fx.model->sheet(); }
    NumberSelectionModel& dialog() { return fx.model->numberSelection(); }
    void setRow(int row, const Row& texts)
    {
        for (int column = 1; column <= 6; ++column)
            sheet().setField(row, column, texts[static_cast<size_t>(column - 1)]);
    }
    // The dialog as the user leaves it: exactly `boxes` checked, closed with `result`.
    void answer(std::vector<int> boxes, SelectionResult result)
    {
        fx.ui.onNumberSelection = [this, boxes, result](NumberSelectionModel& d) {
            seenCaption = d.caption();
            seenCalculate = d.isCalculateVisible();
            seenRandomPick = d.isRandomPickVisible();
            seenMaxTipp = d.MaxTipp;
            seenChecked.clear();
            seenYellow.clear();
            // Boxes run from 1 to 54, the whole range the dialog offers.
            for (int box = 1; box <= 54; ++box) {
                if (d.isChecked(box))
                    seenChecked.push_back(box);
                if (d.colour(box) == NumberSelectionModel::BoxColour::Yellow)
                    seenYellow.push_back(box);
            }
            // Every box is set explicitly, so a box pre-marked from the row but not listed ends up
            // unchecked.
            for (int box = 1; box <= 54; ++box)
                d.setChecked(box, std::find(boxes.begin(), boxes.end(), box) != boxes.end());
            return result;
        };
    }

    test::ModelFixture fx;
    QString seenCaption;
    bool seenCalculate = true;
    bool seenRandomPick = false;
    int seenMaxTipp = 0;
    std::vector<int> seenChecked;
    std::vector<int> seenYellow;
};

TEST_F(TipEditTest, FewerCheckedThanFieldsKeepTheRestThenTheSheetIsChecked)
{
    setRow(3, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"2"_s});
    fx.model->sortieren = false; // so the raw result is visible
    // Only three boxes are checked. They replace the first three fields, while fields 4 and 5 keep
    // 4 and 5.
    answer({4, 9, 30}, SelectionResult::Ok);
    TippEdit(*fx.model, 3);
    EXPECT_EQ(sheet().rowTexts(3), (Row{u"4"_s, u"9"_s, u"30"_s, u"4"_s, u"5"_s, u"2"_s}));

    // The dialog was prepared for row 3 and is restored afterwards.
    EXPECT_EQ(seenCaption, u"3.Tipp bearbeiten"_s);
    EXPECT_FALSE(seenCalculate);
    EXPECT_TRUE(seenRandomPick);
    EXPECT_EQ(seenMaxTipp, 5);
    // The row's five number fields are pre-checked and coloured yellow.
    EXPECT_EQ(seenChecked, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(seenYellow, seenChecked);
    // After the edit the dialog is back in its calculation setup.
    EXPECT_EQ(dialog().caption(), u"Zahlen für Berechnung wählen"_s);
    EXPECT_TRUE(dialog().isCalculateVisible());
    EXPECT_FALSE(dialog().isRandomPickVisible());
    for (int box = 1; box <= 54; ++box)
        EXPECT_EQ(dialog().colour(box), NumberSelectionModel::BoxColour::InfoBackground);

    fx.model->sortieren = true;
    answer({4, 9, 30}, SelectionResult::Ok);
    TippEdit(*fx.model, 3);
    // Sorted, the row is 4,4,5,9,30. Its fields 4, 4, 9 and 30 are drawn, giving 4, plus R for key
    // 2 matching the drawn key. The cross sum is 4+4+5+9+30 = 52.
    EXPECT_EQ(sheet().rowTexts(3), (Row{u"4"_s, u"4"_s, u"5"_s, u"9"_s, u"30"_s, u"2"_s}));
    EXPECT_EQ(sheet().hitsDisplay(3), u"4 + R"_s);
    EXPECT_EQ(sheet().crossSumDisplay(3), u"52"_s);
}

TEST_F(TipEditTest, SevenCheckedWriteTheFiveLowest)
{
    setRow(1, {u"10"_s, u"20"_s, u"30"_s, u"40"_s, u"50"_s, u"7"_s});
    // With seven boxes checked, the five lowest (1, 3, 7, 18, 22) are written in order and key 7
    // stays.
    answer({54, 3, 18, 7, 33, 22, 1}, SelectionResult::Ok);
    TippEdit(*fx.model, 1);
    EXPECT_EQ(sheet().rowTexts(1), (Row{u"1"_s, u"3"_s, u"7"_s, u"18"_s, u"22"_s, u"7"_s}));
}

TEST_F(TipEditTest, CancelChangesNoFieldButStillChecks)
{
    setRow(2, {u"41"_s, u"17"_s, u"9"_s, u"1"_s, u"2"_s, u"2"_s});
    // Abort and Retry are both treated as a cancel here.
    for (SelectionResult result : {SelectionResult::Abort, SelectionResult::Retry}) {
        answer({5, 6, 7, 8, 9}, result);
        TippEdit(*fx.model, 2);
        // Unchanged numbers, but sorted and marked by the sheet check.
        EXPECT_EQ(sheet().rowTexts(2), (Row{u"1"_s, u"2"_s, u"9"_s, u"17"_s, u"41"_s, u"2"_s}));
        // 9, 17 and 41 are drawn and key 2 matches, so the display is 3 + R.
        EXPECT_EQ(sheet().hitsDisplay(2), u"3 + R"_s);
    }
}

TEST_F(TipEditTest, PreMarkingStopsAtAnEmptyFieldAndResistsDecrementMode)
{
    setRow(5, {u"8"_s, u"12"_s, u""_s, u"40"_s, u"44"_s, u""_s});
    dialog().Minus = true;
    // In Minus mode a click lowers the weight; with weight 1 on box 8, pre-marking must still
    // check it.
    dialog().setWeight(8, u"1"_s); // the click handler alone would drop it at weight 0
    answer({}, SelectionResult::Abort);
    TippEdit(*fx.model, 5);
    // Pre-marking reads the fields left to right and stops at the empty third field, so 40 and 44
    // are not marked.
    EXPECT_EQ(seenChecked, (std::vector<int>{8, 12}));
}

TEST_F(TipEditTest, RowSevenTouchesOnlyItsNumberFields)
{
    fx.model->sortieren = false;
    setRow(7, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s});
    setRow(8, {u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"15"_s, u"7"_s});
    std::vector<int> changedEdits;
    QObject::connect(&sheet(), &TipSheet::fieldChanged, [&](int row, int column) {
        changedEdits.push_back(TipSheet::editNumber(row, column));
    });
    answer({20, 21, 22, 23, 24}, SelectionResult::Ok);
    TippEdit(*fx.model, 7);
    // Edit numbers 43 to 47 are row 7's five number fields; the key field and row 8 get no change
    // signal.
    EXPECT_EQ(changedEdits, (std::vector<int>{43, 44, 45, 46, 47}));
    EXPECT_EQ(sheet().field(7, 6), u"6"_s);
    EXPECT_EQ(sheet().rowTexts(8), (Row{u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"15"_s, u"7"_s}));
}

TEST_F(TipEditTest, AnimatedPickInsideTheDialog)
{
    fx.model->random().setSeed(7);
    // Drives the animated pick by hand: one advance to start, then five rounds of a tick on the
    // seeded generator followed by an advance.
    fx.ui.onNumberSelection = [this](NumberSelectionModel& d) {
        d.advanceRandomPick();
        for (int click = 0; click < 5; ++click) {
            d.randomPickTick(fx.model->random());
            d.advanceRandomPick();
        }
        return SelectionResult::Ok;
    };
    TippEdit(*fx.model, 4);
    std::set<QString> numbers;
    for (int column = 1; column <= 5; ++column)
        numbers.insert(sheet().field(4, column));
    // Five distinct, non-empty fields show the pick gave five different numbers, and the timer
    // must be stopped once the dialog has closed.
    EXPECT_EQ(numbers.size(), 5u);
    EXPECT_FALSE(numbers.contains(QString()));
    EXPECT_FALSE(dialog().isTimerRunning());
}

} // namespace
} // namespace divoziz
