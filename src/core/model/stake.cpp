// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/stake.h"

#include <stdexcept>

#include <QLocale>
#include <QRegularExpression>

#include "core/platform/registryvalue.h"
#include "core/platform/storekey.h"
#include "core/platform/valuestore.h"

using namespace Qt::StringLiterals;

namespace divoziz {

std::optional<qint64> parseCents(const QString& text)
{
    // The pattern is an optional minus, 1 to 12 whole digits, then optionally a point or comma
    // with one or two decimals, with blanks allowed around it. Twelve digits times 100 stay far
    // inside qint64.
    static const QRegularExpression shape(u"^\\s*(-?)(\\d{1,12})(?:[.,](\\d{1,2}))?\\s*$"_s);
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // For "-3.2" the whole part gives 300, and the single decimal counts as tenths, adding 20 for
    // 320. The sign then makes it -320; "3.25" would add 25 instead.
    qint64 cents = match.captured(2).toLongLong() * 100;
    const QString fraction = match.captured(3);
    if (!fraction.isEmpty())
        cents += fraction.size() == 1 ? fraction.toLongLong() * 10 : fraction.toLongLong();
    return match.captured(1).isEmpty() ? cents : -cents;
}

QString centsText(qint64 cents)
{
    // The sign is split off first so division and remainder work on a non-negative value: -320
    // becomes "-3.20" and 5 becomes "0.05".
    const qint64 whole = cents < 0 ? -cents : cents;
    return (cents < 0 ? u"-"_s : QString()) + QString::number(whole / 100) + u'.' +
           QString::number(whole % 100).rightJustified(2, u'0');
}

QString moneyText(qint64 cents)
{
    // The default locale decides the separator, so 150 shows as "1.50 €" or "1,50 €".
    return QLocale().toString(static_cast<double>(cents) / 100.0, 'f', 2) + u" €"_s;
}

qint64 stakePerRowCents(const ValueStore* store)
{
    if (!store)
        return kDesignedStakeCents;
    try {
        const StoreKey key = store->openKey(ValueStore::kProgramKey);
        if (const std::optional<QString> text = key.text(kStakeValueName)) {
            // Zero, a negative amount or unreadable text falls through to the designed 1.50.
            if (const std::optional<qint64> cents = parseCents(*text); cents && *cents > 0)
                return *cents;
        }
    } catch (const ValueTypeError&) {
        // A value of another type is no stake.
    }
    return kDesignedStakeCents;
}

void setStakePerRow(const ValueStore* store, qint64 cents)
{
    if (cents <= 0)
        throw std::invalid_argument("a stake is above zero");
    if (!store)
        throw std::logic_error("no value store has been set");
    // The value is written in the centsText form that parseCents reads back, so 150 is stored as
    // "1.50". save() writes it immediately.
    StoreKey key = store->openKey(ValueStore::kProgramKey);
    key.setText(QString::fromUtf16(kStakeValueName), centsText(cents));
    key.save();
}

} // namespace divoziz
