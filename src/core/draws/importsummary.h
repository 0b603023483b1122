// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

namespace divoziz {

// What storing an imported history did, counted per draw: added on a date without a stored
// draw, replacing the stored draws of its date, or equal to them; and the lines refused.
struct ImportSummary
{
    int added = 0;
    int replaced = 0;
    int unchanged = 0;
    int refused = 0;
    // "line N: reason" of the first refused line.
    QString firstRefused;
    // The dates of the first and the last imported draw.
    QDate first;
    QDate last;

    int stored() const { return added + replaced + unchanged; }
};

} // namespace divoziz
