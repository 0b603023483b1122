// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/shellopen.h"

#include "core/model/notices.h"
#include "core/model/uiport.h"

namespace divoziz {

void openWrittenFile(UiPort& ui, const QString& path)
{
    // A false answer means no desktop program took the file, so the user is told its path instead.
    if (!ui.openWithShell(path))
        ui.showMessage(notices::fileNotOpened(path));
}

void openAddress(UiPort& ui, const QString& address)
{
    if (!ui.openWithShell(address))
        ui.showMessage(notices::addressNotOpened(address));
}

} // namespace divoziz
