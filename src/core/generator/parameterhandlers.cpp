// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator/parameterhandlers.h"

#include "core/model/formmodel.h"

namespace divoziz {

void followRunLimit(FormModel& model)
{
    model.LaufMax = model.controls().position(Spin::RunLimitThousands) * 1000;
}

void limitEvenCount(FormModel& model)
{
    FormControls& controls = model.controls();
    controls.setMaximum(Spin::EvenCount, 6 - controls.position(Spin::OddCount));
}

void limitOddCount(FormModel& model)
{
    FormControls& controls = model.controls();
    controls.setMaximum(Spin::OddCount, 6 - controls.position(Spin::EvenCount));
}

void boundOverlapsByMaximum(FormModel& model)
{
    FormControls& controls = model.controls();
    controls.setMaximum(Spin::MinimumOverlap, controls.position(Spin::MaximumOverlap));
    controls.setMinimum(Spin::MaximumOverlap, controls.position(Spin::MinimumOverlap));
}

void boundMaximumOverlapByMinimum(FormModel& model)
{
    FormControls& controls = model.controls();
    controls.setMinimum(Spin::MaximumOverlap, controls.position(Spin::MinimumOverlap));
}

} // namespace divoziz
