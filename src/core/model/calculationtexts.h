// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "core/model/designedtexts.h"

namespace divoziz {

// The three items of `RadioGroup1` "Nº Clave Option", in index order.
std::span<const char16_t* const> radioGroup1Items();

// The fixed captions and hints of the number selection dialog `TForm6`; its caption, the
// caption of "&Zufall" and the boxes' weights live in its model.
std::span<const DesignedText> numberSelectionTexts();

} // namespace divoziz
