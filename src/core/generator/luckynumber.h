// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

class FormModel;

// The lucky-number command: asks for a seed (offering a random suggestion) and sets it;
// text that is not a 32-bit whole number reseeds from the clock instead.
void chooseLuckyNumber(FormModel& model);

} // namespace divoziz
