// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

namespace divoziz {

// The caption (or text) and hint of one control as designed, by its designer name.
struct ControlText
{
    const char16_t* name;
    const char16_t* caption;
    const char16_t* hint;
};

// The controls of the page "Berechnung" and its five sub-pages that carry a caption or a hint;
// texts without a given designer name carry a descriptive one.
std::span<const ControlText> calculationTexts();

// The three items of `RadioGroup1` "Nº Clave Option", in index order.
std::span<const char16_t* const> radioGroup1Items();

// The fixed captions and hints of the number selection dialog `TForm6`; its caption, the
// caption of "&Zufall" and the boxes' weights live in its model.
std::span<const ControlText> numberSelectionTexts();

} // namespace divoziz
