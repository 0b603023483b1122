// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace divoziz {

struct CliContext;

int cmdRules(CliContext& context);
int cmdCheck(CliContext& context);
int cmdOdds(CliContext& context);
int cmdCategories(CliContext& context);

// Writes `bytes` to `path`, replacing the file; a failure is a CommandError.
void writeExport(const QString& path, const QByteArray& bytes);

} // namespace divoziz
