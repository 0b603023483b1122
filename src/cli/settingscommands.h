// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

struct CliContext;

// "settings": the stored settings as the close handler would write them after loading them,
// one `"Name"=…` line per value in the order of the save; "settings import FILE": merges a
// registry export file into the store.
int cmdSettings(CliContext& context);

} // namespace divoziz
