// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

struct CliContext;

// The draw download, the rebuild and the draw service.
int cmdDownload(CliContext& context);
int cmdRebuild(CliContext& context);
int cmdServe(CliContext& context);

} // namespace divoziz
