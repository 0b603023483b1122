// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/randomgenerator.h"

#include "core/platform/clock.h"

namespace divoziz {

void RandomGenerator::reseedFromClock(const Clock& clock)
{
    // The clock's tick count becomes the seed, so the sequence depends on when this runs.
    m_seed = clock.ticks();
}

} // namespace divoziz
