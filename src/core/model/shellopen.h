// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace divoziz {

class UiPort;

// Shows a file a command has written with the desktop's program for it; where there is none,
// tells the user which file was written.
void openWrittenFile(UiPort& ui, const QString& path);

// Opens a web address in the browser; where there is none, tells the user the address.
void openAddress(UiPort& ui, const QString& address);

} // namespace divoziz
