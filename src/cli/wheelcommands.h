// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace divoziz {

struct CliContext;
struct WheelSystem;

int cmdWheel(CliContext& context);

// Takes the system options of `wheel` (--numbers, --guarantee or --full, --key or
// --key-cycle) and builds the proven system with its keys; nullopt without --numbers. Throws
// UsageError for options that do not fit together and CommandError naming a problem of the
// numbers or the guarantee.
std::optional<WheelSystem> takeWheelSystem(CliContext& context);

} // namespace divoziz
