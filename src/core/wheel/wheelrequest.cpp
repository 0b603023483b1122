// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wheel/wheelrequest.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

#include "core/platform/commanderror.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// The highest game number, also used by wheelRequestProblem's range check.
constexpr int kHighestNumber = 54;

// A whole number of the list; anything else is the error naming `item`.
int listNumber(const QString& text, const QString& item)
{
    bool ok = false;
    // toInt fails on empty text and on anything but an integer, so an empty item, such as the one
    // a trailing comma leaves, throws.
    const int number = text.trimmed().toInt(&ok);
    if (!ok)
        throw CommandError(QCoreApplication::translate(
                               "Wheel", "„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.")
                               .arg(item.trimmed()));
    return number;
}

} // namespace

QList<int> parseNumberList(const QString& text)
{
    QList<int> numbers;
    for (const QString& item : text.split(u',')) {
        // The dash is searched from index 1, so a leading minus is read as the sign of a single
        // number: "-3" is one number, not a range.
        const qsizetype dash = item.indexOf(u'-', 1);
        if (dash < 0) {
            // Single numbers are not range-checked here; wheelRequestProblem reports any outside
            // 1..54.
            numbers.append(listNumber(item, item));
            continue;
        }
        const int from = listNumber(item.left(dash), item);
        const int to = listNumber(item.mid(dash + 1), item);
        // A descending range such as 20-9 is refused rather than reversed.
        if (from > to)
            throw CommandError(QCoreApplication::translate(
                                   "Wheel", "Der Bereich „%1“ ist leer: er muss aufsteigen.")
                                   .arg(item.trimmed()));
        // A range reaching beyond the game's numbers is named as such, not spelled out.
        for (const int end : {from, to}) {
            // Checking only the two ends is enough because from <= to; for 0-60, the error names 0
            // and not every number beyond the game.
            if (end < 1 || end > kHighestNumber)
                throw CommandError(QCoreApplication::translate(
                                       "Wheel", "Die Zahl %1 liegt nicht zwischen 1 und 54.")
                                       .arg(QLocale().toString(end)));
        }
        // Duplicates across items are kept, so "1-5,3" yields 3 twice.
        for (int number = from; number <= to; ++number)
            numbers.append(number);
    }
    return numbers;
}

QString numberListText(QList<int> numbers)
{
    // The run detection below needs ascending order; duplicates stay in the list.
    std::sort(numbers.begin(), numbers.end());
    QStringList items;
    qsizetype i = 0;
    while (i < numbers.size()) {
        qsizetype end = i;
        // A run grows while each next number is exactly one more, so a repeated number ends the
        // run.
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1)
            ++end;
        // Only runs of three or more become ranges; for example, 1,2,5,9,10,11 gives "1,2,5,9-11".
        if (end - i >= 2) {
            items.append(QString::number(numbers[i]) + u'-' + QString::number(numbers[end]));
        } else {
            for (qsizetype j = i; j <= end; ++j)
                items.append(QString::number(numbers[j]));
        }
        i = end + 1;
    }
    return items.join(u',');
}

WheelGuarantee parseGuarantee(const QString& text)
{
    const QStringList parts = text.split(u'/');
    bool okT = false;
    bool okM = false;
    // Any text without exactly one slash leaves both flags false and throws. "3/4" gives t 3 and m
    // 4; the values are checked later, by wheelRequestProblem.
    const int t = parts.size() == 2 ? parts[0].trimmed().toInt(&okT) : 0;
    const int m = parts.size() == 2 ? parts[1].trimmed().toInt(&okM) : 0;
    if (!okT || !okM)
        throw CommandError(QCoreApplication::translate(
                               "Wheel", "Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.")
                               .arg(text));
    return {t, m};
}

QString wheelRequestProblem(const QList<int>& numbers, WheelGuarantee guarantee)
{
    const QLocale locale;
    QSet<int> seen;
    // The range and duplicate checks come first and name the first offending number in list order,
    // before the count is looked at.
    for (const int number : numbers) {
        if (number < 1 || number > kHighestNumber)
            return QCoreApplication::translate("Wheel",
                                               "Die Zahl %1 liegt nicht zwischen 1 und 54.")
                .arg(locale.toString(number));
        if (seen.contains(number))
            return QCoreApplication::translate("Wheel", "Die Zahl %1 ist mehrfach gewählt.")
                .arg(locale.toString(number));
        seen.insert(number);
    }
    const auto count = static_cast<int>(numbers.size());
    if (count < WheelGuarantee::kLeastNumbers)
        return QCoreApplication::translate(
                   "Wheel", "Gewählt sind %1 Zahlen; ein System braucht mindestens 6.")
            .arg(locale.toString(count));
    if (count > WheelGuarantee::kMostNumbers)
        return QCoreApplication::translate("Wheel",
                                           "Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.")
            .arg(locale.toString(count));
    const int t = guarantee.t;
    const int m = guarantee.m;
    // The guarantee checks run in a fixed order: t too small, then t above m, then m above 5. A
    // 1/6 guarantee is reported for t, not for m.
    if (t < 2)
        return QCoreApplication::translate(
                   "Wheel", "Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.")
            .arg(locale.toString(t), locale.toString(m));
    if (t > m)
        return QCoreApplication::translate(
                   "Wheel",
                   "Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die "
                   "gezogenen Zahlen.")
            .arg(locale.toString(t), locale.toString(m));
    // With six numbers or more, m <= 5 also keeps m within the player's numbers.
    if (m > 5)
        return QCoreApplication::translate(
                   "Wheel", "Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.")
            .arg(locale.toString(t), locale.toString(m));
    // The full-system limit is checked last, so it only applies to a 5/5 guarantee with 13 to 30
    // valid, distinct numbers.
    if (guarantee.isFull() && count > WheelGuarantee::kMostFullNumbers)
        return QCoreApplication::translate(
                   "Wheel", "Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.")
            .arg(locale.toString(count));
    return {};
}

} // namespace divoziz
