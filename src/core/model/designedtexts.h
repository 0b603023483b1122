// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

namespace divoziz {

class FormControls;

// What a component is, as far as the language files care: which of its caption, hint and font
// character set they replace, and which the text export writes.
enum class ComponentKind
{
    MenuItem,
    Label,
    Panel,
    Button,
    BitmapButton,
    SpeedButton,
    CheckBox,
    RadioButton,
    TabSheet,
    RadioGroup,
    Edit,
    Other, // left alone by the language files (a date picker)
};

// The font character set every component has as designed: the default set.
inline constexpr int kDesignedCharset = 1;

// The caption (or text) and hint of one component of a window as designed, with its kind and
// its tag (8 marks labels whose caption the program writes, which the text export leaves out).
struct DesignedText
{
    const char16_t* name;
    const char16_t* caption;
    const char16_t* hint;
    ComponentKind kind = ComponentKind::Other;
    int tag = 0;
};

// Every component of the main window that carries a caption or a hint, in declaration order;
// components without a given designer name carry a descriptive one.
std::span<const DesignedText> designedTexts();

// Puts the designed captions and hints into the controls; the language files replace them.
void applyDesignedTexts(FormControls& controls);

} // namespace divoziz
