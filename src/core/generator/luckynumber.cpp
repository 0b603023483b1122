// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator/luckynumber.h"

#include <algorithm>

#include "core/model/formmodel.h"
#include "core/model/tipsheet.h"
#include "core/model/uiport.h"
#include "core/platform/integertext.h"

using namespace Qt::StringLiterals;

namespace divoziz {

std::optional<Seed> parseSeed(const QString& text)
{
    // A signed number keeps its own text but is cast to its 32-bit pattern, so -1 gives bits
    // 4294967295, the same seed as typing 4294967295.
    if (const std::optional<int> number = parseInteger(text))
        return Seed{static_cast<quint32>(*number), QString::number(*number)};
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    // Digits only: the conversion alone would take blanks and a sign.
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    // Values above 32 bits are rejected rather than cut down.
    if (!ok || !digits || value > 0xFFFFFFFFull)
        return std::nullopt;
    return Seed{static_cast<quint32>(value), QString::number(value)};
}

void chooseLuckyNumber(FormModel& model)
{
    // The suggestion is only the preset text of the input box, and the user may replace it.
    const quint32 suggestion = model.random().nextBelow(99999u);
    const QString answer = model.ui().inputBox(model.message(MessageId::LuckyNumberTitle),
                                               model.message(MessageId::LuckyNumberPrompt),
                                               QString::number(suggestion));
    const std::optional<Seed> seed = parseSeed(answer);
    // Any answer that is not a seed, including empty text, still reseeds from the clock, so the
    // generator is changed either way.
    if (!seed) {
        model.random().reseedFromClock(model.clock());
        return;
    }
    // Converts the unsigned bits back to signed for setSeed, so the same pattern is kept.
    model.random().setSeed(static_cast<qint32>(seed->bits));
    model.controls().setStatusText(StatusPanel::Hint,
                                   model.message(MessageId::LuckyNumber) + u' ' + seed->text +
                                       u' ' + model.message(MessageId::LuckyNumberSet));
}

} // namespace divoziz
