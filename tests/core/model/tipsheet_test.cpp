// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/model/tipsheet.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Checks TipSheet input validation and clearAll. A parameterised suite types the same text into a
// number column and into the key column of one row, then compares what each field kept. For
// clearAll, a second sheet filled the same way is the reference. Locked rows must stay whole, and
// free rows must fall back to empty text, Normal field colour, Black hits colour and empty
// displays. With every row locked, clearAll must emit no fieldChanged or rowChanged, and the lock
// is only undone by toggleLock.
struct ValidationCase
{
    const char16_t* typed;
    const char16_t* numberField;
    const char16_t* keyField;
};

// gtest uses this overload to print a failing case as its quoted input instead of three raw
// pointers.
void PrintTo(const ValidationCase& c, std::ostream* os)
{
    *os << '"' << QString::fromUtf16(c.typed).toStdString() << '"';
}

class FieldValidation : public ::testing::TestWithParam<ValidationCase>
{};

TEST_P(FieldValidation, NumberAndKeyFields)
{
    const ValidationCase& c = GetParam();
    TipSheet sheet;
    // Column 2 is a number field and column 6 is the key field, so one input shows both rules side
    // by side.
    sheet.setField(3, 2, QString::fromUtf16(c.typed));
    sheet.setField(3, 6, QString::fromUtf16(c.typed));
    EXPECT_EQ(sheet.field(3, 2), QString::fromUtf16(c.numberField));
    EXPECT_EQ(sheet.field(3, 6), QString::fromUtf16(c.keyField));
}

// In these cases, leading zeros and a plus sign are dropped, while a minus, letters, a trailing
// blank or empty text give empty. The number field kept 1, 7, 9, 10 and 54 but not 0 or 55. The
// key field kept 0, 1, 5, 7 and 9 but nothing of two digits.
INSTANTIATE_TEST_SUITE_P(
    Sheet,
    FieldValidation,
    ::testing::Values(ValidationCase{u"007", u"7", u"7"},
                      ValidationCase{u"0", u"", u"0"},
                      ValidationCase{u"55", u"", u""},
                      ValidationCase{u"54", u"54", u""},
                      ValidationCase{u"10", u"10", u""},
                      ValidationCase{u"9", u"9", u"9"},
                      ValidationCase{u"1", u"1", u"1"},
                      ValidationCase{u"-3", u"", u""},
                      ValidationCase{u"+5", u"5", u"5"},
                      ValidationCase{u"abc", u"", u""},
                      ValidationCase{u"4 ", u"", u""},
                      ValidationCase{u"", u"", u""}),
    [](const ::testing::TestParamInfo<ValidationCase>& paramInfo) {
        // gtest test names may hold only letters, digits and underscores, so the signs and the
        // blank are spelled out, and the empty input is named "empty".
        QString name = QString::fromUtf16(paramInfo.param.typed);
        name.replace(u'-', u"minus"_s).replace(u'+', u"plus"_s).replace(u' ', u"_blank"_s);
        return name.isEmpty() ? std::string("empty") : name.toStdString();
    });

// Fills every field of every row with distinct values, colours and displays.
void fillSheet(TipSheet& sheet)
{
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        // row + column * 8 gives five different numbers within a row. For example, row 12 column 5
        // gives 52, which the all-locked test reads back.
        for (int column = 1; column <= 5; ++column)
            sheet.setField(row, column, QString::number(row + column * 8));
        // row % 10 keeps the key a single digit; row 12 gives 2.
        sheet.setField(row, 6, QString::number(row % 10));
        sheet.setFieldColour(row, 2, TipSheet::FieldColour::Green);
        sheet.setHitsDisplay(row, u"3 + R"_s, TipSheet::HitsColour::Red);
        sheet.setCrossSumDisplay(row, QString::number(100 + row));
    }
}

TEST(ClearAll, EmptiesFreeRowsAndKeepsLockedOnes)
{
    TipSheet sheet;
    fillSheet(sheet);
    // Toggling a free row locks it, so rows 2 and 5 are locked when clearAll runs.
    sheet.toggleLock(2);
    sheet.toggleLock(5);
    // Filled the same way and never cleared, this sheet tells what the locked rows must still
    // hold.
    TipSheet reference;
    fillSheet(reference);

    sheet.clearAll();
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        SCOPED_TRACE(row);
        const bool locked = row == 2 || row == 5;
        EXPECT_EQ(sheet.isLocked(row), locked);
        for (int column = 1; column <= 6; ++column) {
            EXPECT_EQ(sheet.field(row, column), locked ? reference.field(row, column) : QString());
            EXPECT_EQ(sheet.fieldColour(row, column),
                      locked ? reference.fieldColour(row, column) : TipSheet::FieldColour::Normal);
        }
        // The hits and cross-sum displays and the hits colour belong to the row, so they are
        // checked once per row, outside the column loop.
        EXPECT_EQ(sheet.hitsDisplay(row), locked ? u"3 + R"_s : QString());
        EXPECT_EQ(sheet.hitsColour(row),
                  locked ? TipSheet::HitsColour::Red : TipSheet::HitsColour::Black);
        EXPECT_EQ(sheet.crossSumDisplay(row), locked ? QString::number(100 + row) : QString());
    }
}

TEST(ClearAll, AllRowsLockedChangesNothing)
{
    TipSheet sheet;
    fillSheet(sheet);
    for (int row = 1; row <= TipSheet::kRows; ++row)
        sheet.toggleLock(row);
    int changes = 0;
    // Any fieldChanged or rowChanged would raise the count, so zero shows clearAll touched no row
    // at all.
    QObject::connect(&sheet, &TipSheet::fieldChanged, [&changes] { ++changes; });
    QObject::connect(&sheet, &TipSheet::rowChanged, [&changes] { ++changes; });
    sheet.clearAll();
    EXPECT_EQ(changes, 0);
    // Row 12 column 5 was filled as 12 + 5 * 8 = 52 and row 1's cross sum as 100 + 1; both
    // survive.
    EXPECT_EQ(sheet.field(12, 5), u"52"_s);
    EXPECT_EQ(sheet.crossSumDisplay(1), u"101"_s);
    // Only the label click frees a row.
    sheet.toggleLock(7);
    EXPECT_FALSE(sheet.isLocked(7));
}

} // namespace
} // namespace divoziz
