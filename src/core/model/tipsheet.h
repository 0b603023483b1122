// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include <QObject>
#include <QString>

namespace divoziz {

// The twelve tip rows: the field texts are the values. Rows and columns here are 1-based
// as on the sheet (row 1..12, column 1..5 the numbers, 6 the key).
class TipSheet : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRows = 12;
    static constexpr int kFields = 6;
    static constexpr int kKeyColumn = 6;
    // The six field texts of a row: the five numbers, then the key.
    using RowTexts = std::array<QString, kFields>;

    enum class FieldColour
    {
        Normal,
        Green,
    };
    enum class HitsColour
    {
        Black,
        Red,
    };

    explicit TipSheet(QObject* parent = nullptr);

    // Designer names: the EditN of a field, the row label, hits and cross-sum displays.
    static int editNumber(int row, int column);
    // Row and column of an EditN that is a tip field, or nullopt.
    static std::optional<std::pair<int, int>> fieldOfEdit(int editNumber);
    static QString rowLabelName(int row);
    static QString hitsDisplayName(int row);
    static QString crossSumDisplayName(int row);
    static QString rowEditButtonName(int row);

    QString field(int row, int column) const { return cell(row, column).text; }
    // Writes a field through its change validation (number fields 1..54, key field 0..9).
    void setField(int row, int column, const QString& text);
    RowTexts rowTexts(int row) const;

    FieldColour fieldColour(int row, int column) const { return cell(row, column).colour; }
    void setFieldColour(int row, int column, FieldColour colour);

    bool isLocked(int row) const { return rowAt(row).locked; }
    void setLocked(int row, bool locked);
    // The row label click: toggles the lock flag.
    void toggleLock(int row) { setLocked(row, !isLocked(row)); }

    QString hitsDisplay(int row) const { return rowAt(row).hits; }
    HitsColour hitsColour(int row) const { return rowAt(row).hitsColour; }
    void setHitsDisplay(int row, const QString& text, HitsColour colour);
    QString crossSumDisplay(int row) const { return rowAt(row).crossSum; }
    void setCrossSumDisplay(int row, const QString& text);

    // Clear all: empties every free row; locked rows keep everything.
    void clearAll();

    // The change validation of one field, as a pure function.
    static QString validated(const QString& text, bool keyField);

Q_SIGNALS:
    void fieldChanged(int row, int column);
    void rowChanged(int row);

private:
    struct Cell
    {
        QString text;
        FieldColour colour = FieldColour::Normal;
    };
    struct Row
    {
        std::array<Cell, kFields> cells;
        bool locked = false;
        QString hits;
        HitsColour hitsColour = HitsColour::Black;
        QString crossSum;
    };

    const Row& rowAt(int row) const;
    Row& rowAt(int row);
    const Cell& cell(int row, int column) const;

    std::array<Row, kRows> m_rows;
};

} // namespace divoziz
