// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

// Forward declared: the commands below take it only by reference.
struct CliContext;

int cmdGenerate(CliContext& context);
int cmdBacktest(CliContext& context);
int cmdRepetition(CliContext& context);
int cmdPool(CliContext& context);

} // namespace divoziz
