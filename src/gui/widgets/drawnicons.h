// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace divoziz::drawnicons {

// The picture of the lucky-number button: a die showing five.
QIcon die();
// The picture of the row edit buttons: three dots.
QIcon ellipsis();
// The picture of "Als gespielt merken": a slip with a green tick.
QIcon playedSlip();

} // namespace divoziz::drawnicons
