// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator/runoptions.h"

#include "core/model/drawrecord.h"
#include "core/model/formcontrols.h"

namespace divoziz {

RunOptions RunOptions::read(const FormControls& controls)
{
    RunOptions o;
    o.forcedPair = controls.isChecked(8);
    o.noGroups = controls.isChecked(18);
    o.crossSumFrom = controls.position(1);
    o.crossSumTo = controls.position(2);
    o.lastDrawRule = controls.isChecked(4);
    o.lastDrawMaximum = controls.position(4);
    o.secondLastDrawRule = controls.isChecked(5);
    o.secondLastDrawMaximum = controls.position(5);
    o.thirdLastDrawRule = controls.isChecked(23);
    o.thirdLastDrawMaximum = controls.position(11);
    o.minimumEven = controls.isChecked(25);
    o.evenCount = controls.position(15);
    o.minimumOdd = controls.isChecked(26);
    o.oddCount = controls.position(16);
    o.neverDrawnRule = controls.isChecked(9);
    o.neverDrawnHits = controls.position(6);
    o.keyCountsAsHit = controls.isChecked(31);
    o.recentDrawsRule = controls.isChecked(28);
    o.recentDrawsHits = controls.position(17);
    o.recentDrawsCount = controls.position(18);
    o.minimumPrimes = controls.isChecked(22);
    o.primeCount = controls.position(10);
    o.windowStart = dayCountFromDate(controls.dateTimePicker2());
    o.windowEnd = dayCountFromDate(controls.dateTimePicker1());

    o.maximumOverlapRule = controls.isChecked(3);
    o.maximumOverlap = controls.position(3);
    o.minimumOverlapRule = controls.isChecked(24);
    o.minimumOverlap = controls.position(9);
    o.overlapEveryRow = controls.isChecked(27);

    o.keyOption = controls.radioGroup1();
    o.avoidRecentKeys = controls.isChecked(16);
    o.recentKeyCount = controls.position(19);
    return o;
}

} // namespace divoziz
