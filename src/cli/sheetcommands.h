// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

struct CliContext;

// Each loads --sheet or shows the end date's draw, and rejects positional arguments.
int cmdEvaluate(CliContext& context);
int cmdSearch(CliContext& context);
int cmdPrint(CliContext& context);

} // namespace divoziz
