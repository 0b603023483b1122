// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QDate>
#include <QtGlobal>

namespace divoziz {

// Day counts as stored: day 0 is 30 December 1899, whole days only.
double dayCountFromDate(QDate date);
// The calendar day of a stored day count; invalid for a count that is not a finite date.
QDate dateFromDayCount(double dayCount);

// The eight values of a draw as the shown draw `Zahl` holds them: [1..5] the numbers, [6]
// unused, [7] the key number, [8] unused; index 0 is unused.
using DrawValues = std::array<int, 9>;

// One 16-byte record of the draw file: the date and eight small values, of which 1..5 are the
// numbers and 7 the key number (indices 1..8 as the readers use them).
struct DrawRecord
{
    static constexpr int kSize = 16;

    double date = 0.0;
    std::array<quint8, 8> bytes{};

    quint8 value(int index) const { return bytes[static_cast<size_t>(index - 1)]; }
    void setValue(int index, quint8 v) { bytes[static_cast<size_t>(index - 1)] = v; }
    int number(int i) const { return value(i); }
    int key() const { return value(7); }
    QDate qdate() const { return dateFromDayCount(date); }
    DrawValues values() const
    {
        DrawValues v{};
        for (int i = 1; i <= 8; ++i)
            v[static_cast<size_t>(i)] = value(i);
        return v;
    }

    std::array<char, kSize> encode() const;
    static DrawRecord decode(const char* data);

    // The record a new draw file starts with: 6 February 2005, 34 42 47 48 51, key 5.
    static DrawRecord seed();

    friend bool operator==(const DrawRecord&, const DrawRecord&) = default;
};

} // namespace divoziz
