// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/sheet/tipfieldedit.h"

#include <QFocusEvent>

namespace divoziz {

void TipFieldEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another window coming to the front or a menu opening does not leave the field.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        Q_EMIT left();
}

} // namespace divoziz
