// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator/parameterhandlers.h"

#include "core/model/formcontrols.h"

namespace divoziz {

void limitEvenCount(FormControls& controls)
{
    // With the odd count at 2, the even count can rise to at most 4.
    controls.setMaximum(Spin::EvenCount, 6 - controls.position(Spin::OddCount));
}

void limitOddCount(FormControls& controls)
{
    controls.setMaximum(Spin::OddCount, 6 - controls.position(Spin::EvenCount));
}

void boundOverlapsByMaximum(FormControls& controls)
{
    // Both bounds come from the current positions, so each spinner is limited by the other's
    // value.
    controls.setMaximum(Spin::MinimumOverlap, controls.position(Spin::MaximumOverlap));
    controls.setMinimum(Spin::MaximumOverlap, controls.position(Spin::MinimumOverlap));
}

void boundMaximumOverlapByMinimum(FormControls& controls)
{
    // Only the maximum's lower bound moves here; the minimum's upper bound is left as it was.
    controls.setMinimum(Spin::MaximumOverlap, controls.position(Spin::MinimumOverlap));
}

} // namespace divoziz
