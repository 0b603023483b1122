// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

struct CliContext;

// "chart NAME": runs one chart routine and prints its caption, value axis and bars.
int cmdChart(CliContext& context);

} // namespace divoziz
