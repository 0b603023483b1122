// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/controltable.h"

#include <stdexcept>

namespace divoziz {

namespace {

using K = ControlKind;

// The stored names of the check boxes are spelled "Chekcbox"; CheckBox21 is stored as "Browser".
constexpr ControlSpec kControls[] = {
    {K::CheckBox, 1, u"CheckBox1", 0, 0, 1, u"Chekcbox1"},
    {K::CheckBox, 2, u"CheckBox2", 0, 0, 1, u"Chekcbox2"},
    {K::CheckBox, 3, u"CheckBox3", 1, 0, 1, u"Chekcbox3"},
    {K::CheckBox, 4, u"CheckBox4", 1, 0, 1, u"Chekcbox4"},
    {K::CheckBox, 5, u"CheckBox5", 1, 0, 1, u"Chekcbox5"},
    {K::CheckBox, 6, u"CheckBox6", 0, 0, 1, u"Chekcbox6"},
    {K::CheckBox, 7, u"CheckBox7", 0, 0, 1, u"Chekcbox7"},
    {K::CheckBox, 8, u"CheckBox8", 0, 0, 1, u"Chekcbox8"},
    {K::CheckBox, 9, u"CheckBox9", 1, 0, 1, u"Chekcbox9"},
    {K::CheckBox, 10, u"CheckBox10", 1, 0, 1, u"Chekcbox10"},
    {K::CheckBox, 11, u"CheckBox11", 0, 0, 1, u"Chekcbox11"},
    {K::CheckBox, 12, u"CheckBox12", 0, 0, 1, u"Chekcbox12"},
    {K::CheckBox, 13, u"CheckBox13", 0, 0, 1, u"Chekcbox13"},
    {K::CheckBox, 14, u"CheckBox14", 1, 0, 1, u"Chekcbox14"},
    {K::CheckBox, 15, u"CheckBox15", 0, 0, 1, u"Chekcbox15"},
    {K::CheckBox, 16, u"CheckBox16", 0, 0, 1, u"Chekcbox16"},
    {K::CheckBox, 18, u"CheckBox18", 1, 0, 1, u"Chekcbox18"},
    {K::CheckBox, 19, u"CheckBox19", 0, 0, 1, u"Chekcbox19"},
    {K::CheckBox, 20, u"CheckBox20", 0, 0, 1, u"Chekcbox20"},
    {K::CheckBox, 21, u"CheckBox21", 0, 0, 1, u"Browser"},
    {K::CheckBox, 22, u"CheckBox22", 0, 0, 1, u"Chekcbox22"},
    {K::CheckBox, 23, u"CheckBox23", 1, 0, 1, u"Chekcbox23"},
    {K::CheckBox, 24, u"CheckBox24", 1, 0, 1, u"Chekcbox24"},
    {K::CheckBox, 25, u"CheckBox25", 0, 0, 1, u"Chekcbox25"},
    {K::CheckBox, 26, u"CheckBox26", 0, 0, 1, u"Chekcbox26"},
    {K::CheckBox, 27, u"CheckBox27", 1, 0, 1, u"Chekcbox27"},
    {K::CheckBox, 28, u"CheckBox28", 1, 0, 1, u"Chekcbox28"},
    {K::CheckBox, 29, u"CheckBox29", 0, 0, 1, u"Chekcbox29"},
    {K::CheckBox, 30, u"CheckBox30", 0, 0, 1, u"Chekcbox30"},
    {K::CheckBox, 31, u"CheckBox31", 0, 0, 1, u"Chekcbox31"},
    // "beliebte Reihen meiden": off as designed, so a run draws exactly as without it.
    {K::CheckBox, 32, u"CheckBox32", 0, 0, 1, u"BeliebteReihenMeiden", u"", true},
    {K::Spinner, 1, u"UpDown1", 50, 21, 279, u"UpDown1", u"Edit37"},
    {K::Spinner, 2, u"UpDown2", 200, 21, 239, u"UpDown2", u"Edit38"},
    {K::Spinner, 3, u"UpDown3", 2, 0, 5, u"UpDown3", u"Edit39"},
    {K::Spinner, 4, u"UpDown4", 0, 0, 5, u"UpDown4", u"Edit40"},
    {K::Spinner, 5, u"UpDown5", 1, 0, 5, u"UpDown5", u"Edit41"},
    // Up to 7 only while Check::KeyCountsAsHit is set (FormControls::applyUpDown6Maximum).
    {K::Spinner, 6, u"UpDown6", 5, 3, 7, u"UpDown6", u"Edit42"},
    {K::Spinner, 7, u"UpDown7", 50, 1, 30000, u"UpDown7", u"Edit55"},
    {K::Spinner, 8, u"UpDown8", 5, 1, 12, u"UpDown8", u"Edit80"},
    {K::Spinner, 9, u"UpDown9", 1, 0, 5, u"UpDown9", u"Edit88"},
    {K::Spinner, 10, u"UpDown10", 2, 0, 6, u"UpDown10", u"Edit83"},
    {K::Spinner, 11, u"UpDown11", 2, 0, 5, u"UpDown11", u"Edit84"},
    {K::Spinner, 12, u"UpDown12", 30, 5, 75, u"UpDown12", u"Edit85"},
    {K::Spinner, 13, u"UpDown13", 30, 5, 75, u"UpDown13", u"Edit86"},
    {K::Spinner, 14, u"UpDown14", 20, 5, 75, u"UpDown14", u"Edit87"},
    {K::Spinner, 15, u"UpDown15", 2, 0, 6, u"UpDown15", u"Edit89"},
    {K::Spinner, 16, u"UpDown16", 2, 0, 6, u"UpDown16", u"Edit90"},
    {K::Spinner, 17, u"UpDown17", 3, 2, 6, u"UpDown17", u"Edit91"},
    {K::Spinner, 18, u"UpDown18", 20, 4, 128, u"UpDown18", u"Edit92"},
    {K::Spinner, 19, u"UpDown19", 1, 1, 6, u"UpDown19", u"Edit105"},
    // The highest popularity score a row of the run may have.
    {K::Spinner, 20, u"UpDown20", 40, 0, 100, u"BeliebtheitHoechstens", u"Edit106", true},
    {K::RadioGroup, 1, u"RadioGroup1", 2, 0, 2, u"RadioGroup1"},
};

// This is a linear search that must match both kind and number, because numbers repeat across
// kinds: CheckBox1, UpDown1 and RadioGroup1 all carry number 1. A pair with no row, such as check
// box number 17, throws std::out_of_range, so a caller never gets the spec of some other control.
const ControlSpec& find(ControlKind kind, int number)
{
    for (const ControlSpec& spec : kControls) {
        if (spec.kind == kind && spec.number == number)
            return spec;
    }
    throw std::out_of_range("no such control");
}

} // namespace

std::span<const ControlSpec> controlTable()
{
    // The span views the static table in its declaration order: the check boxes, then the
    // spinners, then the radio group.
    return kControls;
}

const ControlSpec& controlSpec(Check box)
{
    // The enum's underlying value is used as the check box number, so Check values must equal the
    // N of CheckBoxN to reach the right row.
    return find(ControlKind::CheckBox, static_cast<int>(box));
}

const ControlSpec& controlSpec(Spin spinner)
{
    // In the same way, the Spin value must equal the N of UpDownN; for example, a value of 6 finds
    // UpDown6.
    return find(ControlKind::Spinner, static_cast<int>(spinner));
}

const ControlSpec& keyOptionSpec()
{
    // RadioGroup1 is the only radio group in the table, so its number is fixed at 1.
    return find(ControlKind::RadioGroup, 1);
}

// This matches the designer name only, not the stored name. "CheckBox21" finds its row, while its
// stored name "Browser" finds nothing. The comparison is exact and case-sensitive.
const ControlSpec* findControl(QStringView designerName)
{
    for (const ControlSpec& spec : kControls) {
        if (designerName == QStringView(spec.name))
            return &spec;
    }
    // An unknown name gives nullptr rather than throwing, so callers must check the result before
    // using it.
    return nullptr;
}

} // namespace divoziz
