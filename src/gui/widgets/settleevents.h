// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

// Lets the pending layout and paint events run, so a grab shows the widget as laid out.
void settleEvents();

} // namespace divoziz
