// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

struct CliContext;

// The shopping cart and the hand-over to the click-script runner.
int cmdCart(CliContext& context);
int cmdHandover(CliContext& context);

} // namespace divoziz
