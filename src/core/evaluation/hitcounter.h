// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace divoziz {

class FormModel;

// The hit counter: compares a tip given as six texts (five numbers, then the key) with the
// shown draw `Zahl` and leaves the result in `Gewinn`, `Treffer` and `Zusatz`.
void Zettelcheck(FormModel& model,
                 const QString& Edit1T,
                 const QString& Edit2T,
                 const QString& Edit3T,
                 const QString& Edit4T,
                 const QString& Edit5T,
                 const QString& Edit6T);

} // namespace divoziz
