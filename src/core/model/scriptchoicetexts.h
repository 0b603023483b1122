// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "core/model/designedtexts.h"

namespace divoziz {

// The components of the script selection dialog `ZPSForm` that the language files address, in
// declaration order: the script path drop-down with its browse button, and the four free
// parameter fields, whose captions are the labels beside them.
std::span<const DesignedText> scriptChoiceTexts();

} // namespace divoziz
