// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <set>

#include <QFile>

#include "core/generator/numberselection.h"
#include "core/model/drawfile.h"
#include "core/model/numberselectionmodel.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using Mouse = NumberSelectionModel::MouseButton;

class NumberSelectionTest : public ::testing::Test
{
protected:
    NumberSelectionModel& dialog() { return fx.model->numberSelection(); }
    FormModel& model() { return *fx.model; }

    // Every box unchecked with weight "0", then the given boxes checked with their weights.
    void setBoxes(std::initializer_list<std::pair<int, const char16_t*>> checked)
    {
        for (int box = 1; box <= 54; ++box) {
            dialog().setChecked(box, false);
            dialog().setWeight(box, u"0"_s);
        }
        for (const auto& [box, weight] : checked) {
            dialog().setChecked(box, true);
            dialog().setWeight(box, QString::fromUtf16(weight));
        }
    }
    std::vector<int> checkedBoxes()
    {
        std::vector<int> boxes;
        for (int box = 1; box <= 54; ++box) {
            if (dialog().isChecked(box))
                boxes.push_back(box);
        }
        return boxes;
    }
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        return test::writeFile(fx.home() + name, bytes);
    }

    test::ModelFixture fx{QDate(2024, 1, 31)};
};

TEST_F(NumberSelectionTest, StartsWithEveryBoxCheckedAndTheCalculateButton)
{
    for (int box = 1; box <= 54; ++box)
        EXPECT_TRUE(dialog().isChecked(box)) << box;
    EXPECT_EQ(dialog().caption(), u"Welche Zahlen für die Berechnung"_s);
    EXPECT_TRUE(dialog().isCalculateVisible());
    EXPECT_FALSE(dialog().isRandomPickVisible());
    EXPECT_FALSE(dialog().isTimerRunning());
    // The same object for the whole life of the model.
    EXPECT_EQ(&model().numberSelection(), &dialog());
}

TEST_F(NumberSelectionTest, PoolFillCountsPositionsOneToEnd)
{
    // 12 at position 0 is not counted, 12 at position 9 is; 7 three times.
    std::vector<int> pool(501, 0);
    pool[0] = 12;
    pool[1] = 7;
    pool[4] = 7;
    pool[8] = 7;
    pool[9] = 12;
    pool[10] = 33; // beyond the end position
    // A stale decrement mode and weights that the click handler would take down to 0 must
    // not hide a number of the pool.
    dialog().setChecked(7, false);
    dialog().setWeight(7, u"1"_s);
    dialog().setChecked(12, false);
    dialog().setWeight(12, u"-4"_s);
    dialog().Minus = true;
    fx.ui.busy = true;

    fillSelectionFromPool(model(), pool, 9);

    EXPECT_EQ(checkedBoxes(), (std::vector<int>{7, 12}));
    EXPECT_EQ(dialog().weight(7), u"3"_s);
    EXPECT_EQ(dialog().weight(12), u"1"_s);
    EXPECT_EQ(dialog().weight(33), u"0"_s);
    EXPECT_EQ(dialog().Zufall, u"Zufall"_s);
    EXPECT_EQ(dialog().Stopp, u"Stopp"_s);
    EXPECT_EQ(dialog().MaxZahl, 54);
    EXPECT_EQ(fx.ui.activePage, Page::Tips);
    EXPECT_FALSE(fx.ui.busy);
}

TEST_F(NumberSelectionTest, RebuildAppendsEachCheckedNumberWeightPlusOneTimes)
{
    std::vector<int> pool(501, 44);
    setBoxes({{5, u"1"}, {9, u"3"}});
    EXPECT_EQ(rebuildPoolFromSelection(model(), pool), 6);
    ASSERT_EQ(pool.size(), 501u);
    EXPECT_EQ(std::vector<int>(pool.begin(), pool.begin() + 8),
              (std::vector<int>{0, 5, 5, 9, 9, 9, 9, 0}));
    EXPECT_EQ(std::count(pool.begin(), pool.end(), 0), 501 - 6);

    // Weight 0 counts as 1 (two entries), a negative weight adds nothing, an unchecked box
    // with a weight adds nothing.
    setBoxes({{2, u"0"}, {3, u"-2"}, {4, u"-1"}});
    dialog().setWeight(6, u"5"_s);
    EXPECT_EQ(rebuildPoolFromSelection(model(), pool), 2);
    EXPECT_EQ(std::vector<int>(pool.begin(), pool.begin() + 4), (std::vector<int>{0, 2, 2, 0}));
}

TEST_F(NumberSelectionTest, RebuildGrowsThePoolOrRefusesAbsurdWeights)
{
    std::vector<int> pool;
    setBoxes({{1, u"600"}, {54, u"1"}});
    EXPECT_EQ(rebuildPoolFromSelection(model(), pool), 603);
    ASSERT_GE(pool.size(), 604u);
    EXPECT_EQ(pool[601], 1);
    EXPECT_EQ(pool[602], 54);
    EXPECT_EQ(pool[603], 54);

    setBoxes({{1, u"2000000000"}});
    const std::vector<int> before = pool;
    EXPECT_THROW(rebuildPoolFromSelection(model(), pool), CommandError);
    EXPECT_EQ(pool, before);
}

TEST_F(NumberSelectionTest, ClickRules)
{
    setBoxes({{17, u"1"}, {20, u"3"}});
    // Right button: one point less without toggling; at 0 the box is unchecked.
    dialog().pressBox(17, Mouse::Right);
    EXPECT_FALSE(dialog().isChecked(17));
    EXPECT_EQ(dialog().weight(17), u"0"_s);
    // A following left click checks it again with weight 1.
    dialog().pressBox(17, Mouse::Left);
    dialog().toggleByUser(17);
    EXPECT_TRUE(dialog().isChecked(17));
    EXPECT_EQ(dialog().weight(17), u"1"_s);
    EXPECT_TRUE(dialog().areHintsShown());
    EXPECT_EQ(dialog().statusText(),
              u"Die Zahl 17 geht mit der Gewichtung 1 in die Berechnung ein"_s);

    // A left click on a checked box unchecks it and keeps the weight.
    dialog().toggleByUser(20);
    EXPECT_FALSE(dialog().isChecked(20));
    EXPECT_EQ(dialog().weight(20), u"3"_s);
    dialog().hoverBox(20);
    EXPECT_EQ(dialog().statusText(),
              u"Die Zahl 20 geht mit der Gewichtung 3 in die Berechnung ein"_s);

    // Right click on the status bar sets the decrement mode for the next clicks.
    dialog().pressStatusBar(Mouse::Right);
    dialog().toggleByUser(20); // checked again, one point less
    EXPECT_TRUE(dialog().isChecked(20));
    EXPECT_EQ(dialog().weight(20), u"2"_s);
    dialog().pressStatusBar(Mouse::Left);
    EXPECT_FALSE(dialog().Minus);

    // A weight that is not a number becomes "0", which unchecks.
    dialog().setWeight(20, u"x"_s);
    dialog().applyClick(20);
    EXPECT_FALSE(dialog().isChecked(20));
    EXPECT_EQ(dialog().weight(20), u"0"_s);
}

TEST_F(NumberSelectionTest, SaveAndLoadOfAnEmptySelection)
{
    setBoxes({});
    const QString path = fx.home() + u"list.qwl"_s;
    fx.ui.fileAnswers.push_back(path);
    saveWeightList(model());
    ASSERT_EQ(fx.ui.fileRequests.size(), 1u);
    EXPECT_EQ(fx.ui.fileRequests[0].initialPath, fx.home() + u"20240131.qwl"_s);
    EXPECT_EQ(fx.ui.fileRequests[0].defaultSuffix, u"qwl"_s);
    EXPECT_EQ(fx.ui.fileRequests[0].filter, u"Werteliste|*.qwl"_s);
    QByteArray expected;
    for (int i = 0; i < 54; ++i)
        expected += "\r\n";
    EXPECT_EQ(test::readBytes(path), expected);

    fx.ui.fileAnswers.push_back(path);
    loadWeightList(model());
    EXPECT_TRUE(checkedBoxes().empty());
    for (int box = 1; box <= 54; ++box)
        EXPECT_EQ(dialog().weight(box), u"1"_s) << box;
}

TEST_F(NumberSelectionTest, SaveWritesWeightsAndLoadReadsShortFiles)
{
    setBoxes({{1, u"2"}, {3, u""}, {54, u"7"}});
    const QString path = fx.home() + u"list.qwl"_s;
    fx.ui.fileAnswers.push_back(path);
    saveWeightList(model());
    const QByteArray saved = test::readBytes(path);
    EXPECT_TRUE(saved.startsWith("2\r\n\r\n1\r\n\r\n"));
    EXPECT_TRUE(saved.endsWith("\r\n\r\n7\r\n"));
    EXPECT_EQ(saved.count('\n'), 54);
    EXPECT_EQ(dialog().weight(3), u"1"_s); // an empty weight of a checked box became 1

    // Lines missing at the end read as empty; a last line without CR LF counts.
    dialog().Minus = true; // must not undo the checks of the file
    fx.ui.fileAnswers.push_back(writeFile(u"short.qwl"_s, "2\r\n\r\n1"));
    loadWeightList(model());
    EXPECT_EQ(checkedBoxes(), (std::vector<int>{1, 3}));
    EXPECT_EQ(dialog().weight(1), u"2"_s);
    EXPECT_EQ(dialog().weight(2), u"1"_s);
    EXPECT_EQ(dialog().weight(3), u"1"_s);
    EXPECT_EQ(dialog().weight(54), u"1"_s);

    // A loaded "0" stays a checked weight 0 and enters the pool twice.
    fx.ui.fileAnswers.push_back(writeFile(u"zero.qwl"_s, "0\r\n"));
    loadWeightList(model());
    EXPECT_TRUE(dialog().isChecked(1));
    EXPECT_EQ(dialog().weight(1), u"0"_s);
    std::vector<int> pool;
    EXPECT_EQ(rebuildPoolFromSelection(model(), pool), 2);
}

TEST_F(NumberSelectionTest, LoadRefusesALineThatIsNotAWholeNumber)
{
    setBoxes({{4, u"2"}});
    fx.ui.fileAnswers.push_back(writeFile(u"bad.qwl"_s, "1\r\n\r\n3\r\n\r\n\r\n\r\n2.5\r\n"));
    loadWeightList(model());
    EXPECT_EQ(checkedBoxes(), std::vector<int>{4});
    EXPECT_EQ(dialog().weight(4), u"2"_s);
    const QStringList messages = fx.ui.texts(u"message"_s);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(u"Zeile 7"_s)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(u"2.5"_s));

    // Cancelled dialogs change nothing; a missing file is an error.
    loadWeightList(model());
    saveWeightList(model());
    EXPECT_EQ(checkedBoxes(), std::vector<int>{4});
    fx.ui.fileAnswers.push_back(fx.home() + u"missing.qwl"_s);
    EXPECT_THROW(loadWeightList(model()), CommandError);
}

TEST_F(NumberSelectionTest, AnimatedPickFixesOnePositionPerClick)
{
    dialog().MaxTipp = 5;
    dialog().MaxZahl = 54;
    dialog().Zufall = u"Zufall"_s;
    dialog().Stopp = u"Stopp"_s;
    setBoxes({{8, u"1"}});
    model().random().setSeed(12345);

    dialog().advanceRandomPick();
    EXPECT_TRUE(dialog().isTimerRunning());
    EXPECT_TRUE(checkedBoxes().empty());

    // The first tick draws five different numbers in order, redrawing a number already taken.
    RandomGenerator replay;
    replay.setSeed(12345);
    std::vector<int> expected;
    while (expected.size() < 5) {
        const int pick = replay.nextBelow(54) + 1;
        if (std::find(expected.begin(), expected.end(), pick) == expected.end())
            expected.push_back(pick);
    }
    dialog().randomPickTick(model().random());
    EXPECT_EQ(dialog().randomPickCaption(), u"1 Stopp"_s);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(dialog().Tippreihe[static_cast<size_t>(i)], expected[static_cast<size_t>(i - 1)]);

    for (int click = 2; click <= 5; ++click) {
        dialog().advanceRandomPick();
        EXPECT_EQ(dialog().Losgeht, click);
        const int fixed = dialog().Tippreihe[1];
        for (int tick = 0; tick < 30; ++tick) {
            dialog().randomPickTick(model().random());
            const std::vector<int> boxes = checkedBoxes();
            ASSERT_EQ(boxes.size(), 5u);
            for (int box : boxes)
                EXPECT_EQ(dialog().colour(box), NumberSelectionModel::BoxColour::Yellow);
            EXPECT_TRUE(dialog().isChecked(fixed));
        }
        EXPECT_EQ(dialog().randomPickCaption(), QString::number(click) + u" Stopp"_s);
    }
    const std::vector<int> result = checkedBoxes();
    dialog().advanceRandomPick(); // the sixth click stops
    EXPECT_FALSE(dialog().isTimerRunning());
    EXPECT_EQ(dialog().randomPickCaption(), u"Zufall"_s);
    EXPECT_EQ(dialog().Losgeht, 1);
    EXPECT_EQ(checkedBoxes(), result);
    std::set<int> picks(dialog().Tippreihe.begin() + 1, dialog().Tippreihe.begin() + 6);
    EXPECT_EQ(std::vector<int>(picks.begin(), picks.end()), result);

    // Ticks after the stop change nothing; closing the dialog stops a running pick.
    dialog().randomPickTick(model().random());
    EXPECT_EQ(checkedBoxes(), result);
    dialog().advanceRandomPick();
    dialog().advanceRandomPick();
    dialog().close();
    EXPECT_FALSE(dialog().isTimerRunning());
    EXPECT_EQ(dialog().Losgeht, 1);
    EXPECT_EQ(dialog().randomPickCaption(), u"Zufall"_s);
}

} // namespace
} // namespace divoziz
