// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

namespace divoziz {

class FormControls;

// The caption (or text) and hint of one control of the main window as designed.
struct DesignedText
{
    const char16_t* name;
    const char16_t* caption;
    const char16_t* hint;
};

// Every control of the main window that carries a caption or a hint, in declaration order;
// controls without a given designer name carry a descriptive one.
std::span<const DesignedText> designedTexts();

// Puts the designed captions and hints into the controls; the language files replace them.
void applyDesignedTexts(FormControls& controls);

} // namespace divoziz
