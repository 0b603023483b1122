// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/programidentity.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace divoziz {

void applyProgramIdentity()
{
    // The organisation and application names set here are the ones QStandardPaths builds the
    // per-user data location from.
    QCoreApplication::setOrganizationName(QString::fromUtf16(kOrganizationName));
    QCoreApplication::setApplicationName(QString::fromUtf16(kApplicationName));
    QCoreApplication::setApplicationVersion(versionText());
}

QString versionText()
{
    // Both come from the build's configuration.
    const QString version = QStringLiteral(DIVOZIZ_VERSION);
    const QString revision = QStringLiteral(DIVOZIZ_REVISION);
    // An empty revision gives the version alone; otherwise it is appended in parentheses, e.g.
    // version "1.8" and revision "abc" give "1.8 (abc)".
    return revision.isEmpty() ? version : version + u" ("_s + revision + u')';
}

} // namespace divoziz
