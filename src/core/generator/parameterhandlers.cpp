// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator/parameterhandlers.h"

#include "core/model/formmodel.h"

namespace divoziz {

namespace {

void limitEven(FormControls& controls)
{
    controls.setMaximum(15, 6 - controls.position(16));
}

void limitOdd(FormControls& controls)
{
    controls.setMaximum(16, 6 - controls.position(15));
}

} // namespace

void UpDown7Changing(FormModel& model)
{
    model.LaufMax = model.controls().position(7) * 1000;
}

void UpDown15MouseDown(FormModel& model)
{
    limitEven(model.controls());
}

void UpDown15MouseUp(FormModel& model)
{
    limitEven(model.controls());
}

void UpDown16MouseDown(FormModel& model)
{
    limitOdd(model.controls());
}

void UpDown16MouseUp(FormModel& model)
{
    limitOdd(model.controls());
}

void UpDown3MouseDown(FormModel& model)
{
    FormControls& controls = model.controls();
    controls.setMaximum(9, controls.position(3));
    controls.setMinimum(3, controls.position(9));
}

void UpDown9MouseUp(FormModel& model)
{
    FormControls& controls = model.controls();
    controls.setMinimum(3, controls.position(9));
}

} // namespace divoziz
