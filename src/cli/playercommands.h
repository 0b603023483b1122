// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

struct CliContext;

// What a player may ask of the history and of the sheets: is the history random, how popular
// are the rows, and what did the played sheets win.
int cmdRandomness(CliContext& context);
int cmdPopularity(CliContext& context);
int cmdPlayed(CliContext& context);

} // namespace divoziz
