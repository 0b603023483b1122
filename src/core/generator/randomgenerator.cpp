// SPDX-License-Identifier: GPL-3.0-or-later
#include "randomgenerator.h"

#include "shell/clock.h"

namespace divoziz {

void RandomGenerator::reseedFromClock(const Clock& clock)
{
    // The whole seed is replaced by the clock's current tick count.
    m_seed = clock.ticks();
}

} // namespace divoziz
