// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

// Only a forward declaration: the commands take the context by reference, so its definition is not
// needed here.
struct CliContext;

int cmdShow(CliContext& context);
int cmdExport(CliContext& context);
int cmdAdd(CliContext& context);
int cmdDelete(CliContext& context);
int cmdImport(CliContext& context);

} // namespace divoziz
