// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/clickablelabel.h"

#include <QMouseEvent>

namespace divoziz {

ClickableLabel::ClickableLabel(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left-button release inside the label counts, so dragging out before releasing cancels
    // the click; the base handler runs either way.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace divoziz
