// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>
#include <QtGlobal>

namespace divoziz {

class ValueStore;

// Amounts of money are whole cents, so sums of stakes and prizes are exact.

// The stake per row is the text value "Einsatz" of the program's settings key, in euros with a
// point and two decimals; 1.50 without one.
inline constexpr auto kStakeValueName = u"Einsatz";
inline constexpr qint64 kDesignedStakeCents = 150;

// An amount in cents from a text such as "1.50", "1,50", "2" or "-3.2"; nothing for a text that
// is no amount or has more than two decimals.
std::optional<qint64> parseCents(const QString& text);
// The stored form: "1.50", "-3.20".
QString centsText(qint64 cents);
// The amount for the user: "1,50 €" in the chosen language.
QString moneyText(qint64 cents);

// The stake per row: the stored value when it is an amount above zero, else 1.50. Every stake
// the program reckons is read through here.
qint64 stakePerRowCents(const ValueStore* store);
// Stores a new stake per row (above zero) into the value store at once. Throws CommandError
// when the store cannot be written, std::invalid_argument for an amount of zero or less.
void setStakePerRow(const ValueStore* store, qint64 cents);

} // namespace divoziz
