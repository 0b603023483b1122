// SPDX-License-Identifier: GPL-3.0-or-later
#include "tipfieldedit.h"

namespace divoziz {

void TipFieldEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    Q_EMIT left();
}

} // namespace divoziz
