// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "draws/drawrecord.h"

namespace divoziz {

class FormModel;

// The draw statistics charts. Each leaves its bars, value axis and caption in the model's
// chart data; the overloads with draws work on draws already read.
void SpeedButton2Click(FormModel& model);
void SpeedButton2Click(FormModel& model, const std::vector<DrawRecord>& draws);
void Button2Click(FormModel& model);
void Button2Click(FormModel& model, const std::vector<DrawRecord>& draws);
void Button3Click(FormModel& model);
void Button3Click(FormModel& model, const std::vector<DrawRecord>& draws);
void Button4Click(FormModel& model);
void Button4Click(FormModel& model, const std::vector<DrawRecord>& draws);
void Button5Click(FormModel& model);
void Button5Click(FormModel& model, const std::vector<DrawRecord>& draws);
void SpeedButton3Click(FormModel& model);
void SpeedButton3Click(FormModel& model, const std::vector<DrawRecord>& draws);
void Button8Click(FormModel& model);
void Button8Click(FormModel& model, const std::vector<DrawRecord>& draws);

} // namespace divoziz
