// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/uiport.h"

namespace divoziz {

// Shows the busy cursor for the lifetime of the object, also when a command ends in an error,
// and then leaves it as it was: a chart routine inside a run keeps the run's cursor on.
class BusyCursor
{
public:
    explicit BusyCursor(UiPort& ui)
        : m_ui(ui)
        , m_wasBusy(ui.isBusy())
    {
        m_ui.setBusy(true);
    }
    ~BusyCursor() { m_ui.setBusy(m_wasBusy); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    UiPort& m_ui;
    bool m_wasBusy;
};

} // namespace divoziz
