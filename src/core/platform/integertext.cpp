// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/integertext.h"

#include <limits>

#include <QCoreApplication>

#include "core/platform/commanderror.h"

using namespace Qt::StringLiterals;

namespace divoziz {

std::optional<int> parseInteger(const QString& text)
{
    qsizetype i = 0;
    bool negative = false;
    // At most one leading sign is taken; a second one fails the digit check below.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // The empty text and a sign alone, "+" or "-", are not numbers.
    if (i >= text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // The cap is INT_MAX + 1, so "-2147483648" still parses. Any longer digit string stops
        // before the 64-bit sum could overflow. "2147483648" passes here and is refused below as
        // positive.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

int toInteger(const QString& text)
{
    const std::optional<int> value = parseInteger(text);
    if (!value)
        throw CommandError(
            QCoreApplication::translate("IntegerText", "'%1' ist kein gültiger Integerwert")
                .arg(text));
    return *value;
}

} // namespace divoziz
