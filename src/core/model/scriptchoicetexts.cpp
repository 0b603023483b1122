// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/scriptchoicetexts.h"

namespace divoziz {

namespace {

using K = ComponentKind;

// Each entry ties a designer name to its text and ComponentKind (K). The four parameter edits are
// listed as labels, and the span returned below points into this static array for the whole run.
constexpr DesignedText kScriptChoiceTexts[] = {
    {u"Label1", u"Zelvanes Click-Script File", u"", K::Label},
    {u"LabeledEdit1", u"", u"", K::Edit},
    {u"BitBtn1", u"", u"", K::BitmapButton},
    {u"Label2", u"Parameter ", u"", K::Label},
    {u"LabeledEdit2", u"ZAHL1", u"", K::Label},
    {u"LabeledEdit3", u"ZAHL2", u"", K::Label},
    {u"LabeledEdit4", u"TEXT1", u"", K::Label},
    {u"LabeledEdit5", u"TEXT2", u"", K::Label},
    {u"BitBtn3", u"Abbrechen", u"", K::BitmapButton},
    {u"BitBtn2", u"OK", u"", K::BitmapButton},
};

} // namespace

std::span<const DesignedText> scriptChoiceTexts()
{
    // The array becomes a span over all ten entries without copying them.
    return kScriptChoiceTexts;
}

} // namespace divoziz
