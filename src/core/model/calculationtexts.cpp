// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/calculationtexts.h"

namespace divoziz {

namespace {

using K = ComponentKind;

// Item i is the text for radio index i, so reordering the entries would attach each index to a
// different text.
constexpr const char16_t* kKeyOptionItems[] = {
    u"einfach per Zufall bestimmen",
    u"die am seltensten gezogen Nº Clave verwenden",
    u"die am längsten ausstehende Nº Clave verwenden",
};

// Each entry holds the designer name, the caption, the hint and the kind. An empty caption or hint
// is kept as an empty string.
constexpr DesignedText kNumberSelectionTexts[] = {
    {u"BitBtn1", u"OK", u"", K::BitmapButton},
    {u"BitBtn2", u"Abbrechen", u"", K::BitmapButton},
    {u"BitBtn3", u"&Rechnen", u"", K::BitmapButton},
    {u"BitBtn4", u"&Zufall", u"", K::BitmapButton},
    {u"SpeedButton1", u"", u"Speichern der Liste", K::SpeedButton},
    {u"SpeedButton2", u"", u"Laden der Liste", K::SpeedButton},
};

} // namespace

std::span<const char16_t* const> designedKeyOptionItems()
{
    // The span views a static array, so it stays valid for the whole run of the program.
    return kKeyOptionItems;
}

std::span<const DesignedText> numberSelectionTexts()
{
    return kNumberSelectionTexts;
}

} // namespace divoziz
