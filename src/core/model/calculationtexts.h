// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "core/model/designedtexts.h"

namespace divoziz {

// The three items of `RadioGroup1` "Nº Clave Option" as designed, in index order; the language
// files replace them.
std::span<const char16_t* const> designedKeyOptionItems();

// The components of the number selection dialog `Form6` that carry a caption or a hint, in
// declaration order; its window caption and the boxes' weights live in its model, and so does
// the caption of `BitBtn4` "&Zufall" while the dialog runs.
std::span<const DesignedText> numberSelectionTexts();

} // namespace divoziz
