// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace divoziz {

// What a system promises: whenever `m` of the drawn numbers are among the player's numbers,
// at least one row holds `t` of them. "5 if 5" is the full system, every row of five.
struct WheelGuarantee
{
    static constexpr int kLeastNumbers = 6;
    static constexpr int kMostNumbers = 30;
    static constexpr int kMostFullNumbers = 12;

    int t = 5;
    int m = 5;

    static WheelGuarantee fullSystem() { return {5, 5}; }
    bool isFull() const { return t == 5 && m == 5; }

    friend bool operator==(const WheelGuarantee&, const WheelGuarantee&) = default;
};

// The player's numbers and the guarantee a system is built for.
struct WheelRequest
{
    QList<int> numbers;
    WheelGuarantee guarantee;
};

// The numbers of a list such as "1,5,9-20", in the order given. Throws CommandError naming an
// item that is neither a number nor a range of numbers.
QList<int> parseNumberList(const QString& text);
// The list form of numbers: ascending, runs of three or more as ranges ("1,5,9-20").
QString numberListText(QList<int> numbers);
// A guarantee written "T/M". Throws CommandError when the text has another form.
WheelGuarantee parseGuarantee(const QString& text);

// What keeps a system from being built for these numbers and this guarantee, naming the
// problem; empty when it can be built.
QString wheelRequestProblem(const QList<int>& numbers, WheelGuarantee guarantee);

} // namespace divoziz
