// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/tipsheet.h"

#include <limits>
#include <stdexcept>

#include "core/platform/integertext.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// First EditN of each row; the numbering skips the spinner edits of other pages.
constexpr int kFirstEdit[TipSheet::kRows] = {1, 7, 13, 19, 25, 31, 43, 49, 56, 62, 68, 74};
// The designer label numbers do not follow row order (row 9 uses Label62, row 10 uses Label61), so
// they are looked up per row rather than computed.
constexpr int kRowLabel[TipSheet::kRows] = {28, 30, 31, 32, 33, 34, 46, 48, 62, 61, 63, 64};
constexpr int kHitsLabel[TipSheet::kRows] = {22, 23, 24, 25, 26, 27, 45, 47, 65, 66, 69, 70};
constexpr int kCrossSumLabel[TipSheet::kRows] = {36, 37, 38, 39, 40, 41, 49, 50, 67, 68, 71, 72};

void checkRow(int row)
{
    // An out-of-range index throws rather than being clamped, so a bad row never lands on a
    // neighbouring row.
    if (row < 1 || row > TipSheet::kRows)
        throw std::out_of_range("tip row out of range");
}

void checkColumn(int column)
{
    if (column < 1 || column > TipSheet::kFields)
        throw std::out_of_range("tip column out of range");
}

} // namespace

TipSheet::TipSheet(QObject* parent)
    : QObject(parent)
{}

int TipSheet::editNumber(int row, int column)
{
    checkRow(row);
    checkColumn(column);
    // Row 3, column 2 gives 13 + 1 = Edit14; the key of row 7 gives 43 + 5 = Edit48.
    return kFirstEdit[row - 1] + column - 1;
}

// This is a linear search over each row's six-number range. Gaps such as Edit37..42 (between row
// 6's 31..36 and row 7's 43..48) and Edit55 yield nullopt, as do numbers below 1 or above 79.
std::optional<std::pair<int, int>> TipSheet::fieldOfEdit(int editNumber)
{
    for (int row = 1; row <= kRows; ++row) {
        const int first = kFirstEdit[row - 1];
        // For example, Edit50 lies in row 8, which starts at 49, and gives column 2.
        if (editNumber >= first && editNumber < first + kFields)
            return std::pair{row, editNumber - first + 1};
    }
    return std::nullopt;
}

QString TipSheet::rowLabelName(int row)
{
    checkRow(row);
    return u"Label"_s + QString::number(kRowLabel[row - 1]);
}

QString TipSheet::hitsDisplayName(int row)
{
    checkRow(row);
    return u"Label"_s + QString::number(kHitsLabel[row - 1]);
}

QString TipSheet::crossSumDisplayName(int row)
{
    checkRow(row);
    return u"Label"_s + QString::number(kCrossSumLabel[row - 1]);
}

QString TipSheet::rowEditButtonName(int row)
{
    checkRow(row);
    // Row 3 gives "Tipp3Edit".
    return u"Tipp"_s + QString::number(row) + u"Edit"_s;
}

const TipSheet::Row& TipSheet::rowAt(int row) const
{
    checkRow(row);
    return m_rows[static_cast<size_t>(row - 1)];
}

TipSheet::Row& TipSheet::rowAt(int row)
{
    checkRow(row);
    return m_rows[static_cast<size_t>(row - 1)];
}

const TipSheet::Cell& TipSheet::cell(int row, int column) const
{
    // The column is checked here and the row inside rowAt, so both indexes are verified before the
    // array access.
    checkColumn(column);
    return rowAt(row).cells[static_cast<size_t>(column - 1)];
}

QString TipSheet::validated(const QString& text, bool keyField)
{
    // Text that parseInteger does not accept becomes empty.
    const std::optional<int> value = parseInteger(text);
    if (!value)
        return {};
    // Number fields accept 1..54 and the key field 0..9. Anything outside, such as "55" in a
    // number field or "10" in the key, is cleared, and a valid value is rewritten from the
    // integer.
    const int low = keyField ? 0 : 1;
    const int high = keyField ? 9 : 54;
    if (*value < low || *value > high)
        return {};
    return QString::number(*value);
}

void TipSheet::setField(int row, int column, const QString& text)
{
    checkColumn(column);
    Cell& c = rowAt(row).cells[static_cast<size_t>(column - 1)];
    // The stored text is the validated one, so invalid input clears the field rather than being
    // kept.
    const QString value = validated(text, column == kKeyColumn);
    // The signal fires only on a real change, so writing invalid text into an already empty field
    // emits nothing.
    if (c.text == value)
        return;
    c.text = value;
    Q_EMIT fieldChanged(row, column);
}

TipSheet::RowTexts TipSheet::rowTexts(int row) const
{
    std::array<QString, kFields> texts;
    // Each value goes through field(), so the row is range-checked once per column.
    for (int column = 1; column <= kFields; ++column)
        texts[static_cast<size_t>(column - 1)] = field(row, column);
    return texts;
}

void TipSheet::setFieldColour(int row, int column, FieldColour colour)
{
    checkColumn(column);
    Cell& c = rowAt(row).cells[static_cast<size_t>(column - 1)];
    // As with the text, an unchanged colour emits no fieldChanged.
    if (c.colour == colour)
        return;
    c.colour = colour;
    Q_EMIT fieldChanged(row, column);
}

void TipSheet::setLocked(int row, bool locked)
{
    Row& r = rowAt(row);
    if (r.locked == locked)
        return;
    r.locked = locked;
    Q_EMIT rowChanged(row);
}

void TipSheet::setHitsDisplay(int row, const QString& text, HitsColour colour)
{
    Row& r = rowAt(row);
    if (r.hits == text && r.hitsColour == colour)
        return;
    r.hits = text;
    r.hitsColour = colour;
    Q_EMIT rowChanged(row);
}

void TipSheet::setCrossSumDisplay(int row, const QString& text)
{
    Row& r = rowAt(row);
    if (r.crossSum == text)
        return;
    r.crossSum = text;
    Q_EMIT rowChanged(row);
}

void TipSheet::clearAll()
{
    for (int row = 1; row <= kRows; ++row) {
        // Locked rows keep their numbers, colours, hits and cross sum untouched.
        if (isLocked(row))
            continue;
        for (int column = 1; column <= kFields; ++column) {
            // These setters emit only for values that actually change, so clearing an already
            // empty row emits no signals.
            setField(row, column, QString());
            setFieldColour(row, column, FieldColour::Normal);
        }
        setHitsDisplay(row, QString(), HitsColour::Black);
        setCrossSumDisplay(row, QString());
    }
}

} // namespace divoziz
