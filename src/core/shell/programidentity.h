// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace divoziz {

// Who the program is to the desktop and the file system: both programs share the identity, so
// they share the per-user data folder (".../Zelvane/DiVoziz").
inline constexpr auto kOrganizationName = u"Zelvane";
inline constexpr auto kApplicationName = u"DiVoziz";
// The program's title as the user sees it; message boxes carry it as their caption.
inline constexpr auto kProgramTitle = u"Zelvanes Quintaro DiVoziz";
// The desktop entry's name without ".desktop"; also the installed programs' name.
inline constexpr auto kDesktopFileName = u"divoziz";

// Sets the organisation, the application name and the version on the running application.
void applyProgramIdentity();

// The version as the banner shows it, followed by the build's source revision when the build
// was made from a repository: "1.8" or "1.8 (1a2b3c4-dirty)".
QString versionText();

} // namespace divoziz
