// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator/luckynumber.h"

#include "core/model/formmodel.h"
#include "core/model/tipsheet.h"
#include "core/model/uiport.h"
#include "core/platform/integertext.h"

using namespace Qt::StringLiterals;

namespace divoziz {

void chooseLuckyNumber(FormModel& model)
{
    const quint32 suggestion = model.random().nextBelow(99999u);
    const QString answer =
        model.ui().inputBox(model.message(35), model.message(36), QString::number(suggestion));
    const std::optional<int> number = parseInteger(answer);
    if (!number) {
        model.random().reseedFromClock(model.clock());
        return;
    }
    model.random().setSeed(*number);
    model.controls().setStatusText(
        1, model.message(37) + u' ' + QString::number(*number) + u' ' + model.message(38));
}

} // namespace divoziz
