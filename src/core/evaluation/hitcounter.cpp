// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/evaluation/hitcounter.h"

#include "core/model/formmodel.h"
#include "core/model/tipsheet.h"
#include "core/platform/integertext.h"

namespace divoziz {

void Zettelcheck(FormModel& model,
                 const QString& Edit1T,
                 const QString& Edit2T,
                 const QString& Edit3T,
                 const QString& Edit4T,
                 const QString& Edit5T,
                 const QString& Edit6T)
{
    model.Gewinn = 0;
    model.Zusatz = false;
    model.Treffer.fill(false);
    const QString* tip[5] = {&Edit1T, &Edit2T, &Edit3T, &Edit4T, &Edit5T};
    // Every tip number against every drawn number, so a doubled number counts twice.
    for (size_t i = 1; i <= 5; ++i) {
        for (size_t j = 1; j <= 5; ++j) {
            const std::optional<int> value = parseInteger(*tip[j - 1]);
            if (!value)
                // A field that holds no number ends the count; the hits found so far stay, so
                // a partly filled row still shows what it has.
                return;
            if (*value == model.Zahl[i]) {
                model.Treffer[j] = true;
                ++model.Gewinn;
            }
        }
    }
    if (!Edit6T.isEmpty()) {
        const std::optional<int> key = parseInteger(Edit6T);
        if (!key)
            return;
        if (*key == model.Zahl[7])
            model.Zusatz = true;
    }
}

} // namespace divoziz
