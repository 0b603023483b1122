// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/settleevents.h"

#include <QCoreApplication>

namespace divoziz {

void settleEvents()
{
    // Several passes are made, since handling one batch of events can post more, such as a paint
    // after a layout.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace divoziz
