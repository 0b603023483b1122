// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator/runoptions.h"

#include "core/model/drawrecord.h"
#include "core/model/formcontrols.h"

namespace divoziz {

// Each field takes the checked state of its check box or the position of its spinner, so the
// result is a snapshot of the form at the moment of the call. Nothing is checked or clamped here:
// a "from" above its "to", or an unticked rule with a nonzero count, comes through as the controls
// hold it.
RunOptions RunOptions::read(const FormControls& controls)
{
    // Every field starts at its default in the struct, so a field that is not assigned below stays
    // false or 0.
    RunOptions o;
    o.forcedPair = controls.isChecked(Check::ForcedPair);
    o.noGroups = controls.isChecked(Check::NoGroups);
    o.crossSumFrom = controls.position(Spin::CrossSumFrom);
    o.crossSumTo = controls.position(Spin::CrossSumTo);
    o.lastDrawRule = controls.isChecked(Check::LastDrawRule);
    o.lastDrawMaximum = controls.position(Spin::LastDrawMaximum);
    o.secondLastDrawRule = controls.isChecked(Check::SecondLastDrawRule);
    o.secondLastDrawMaximum = controls.position(Spin::SecondLastDrawMaximum);
    o.thirdLastDrawRule = controls.isChecked(Check::ThirdLastDrawRule);
    o.thirdLastDrawMaximum = controls.position(Spin::ThirdLastDrawMaximum);
    o.minimumEven = controls.isChecked(Check::MinimumEven);
    o.evenCount = controls.position(Spin::EvenCount);
    o.minimumOdd = controls.isChecked(Check::MinimumOdd);
    o.oddCount = controls.position(Spin::OddCount);
    o.neverDrawnRule = controls.isChecked(Check::NeverDrawnRule);
    o.neverDrawnHits = controls.position(Spin::NeverDrawnHits);
    o.keyCountsAsHit = controls.isChecked(Check::KeyCountsAsHit);
    // The recent-draws rule reads two spinners: the hit count, and how many past draws it looks
    // back over.
    o.recentDrawsRule = controls.isChecked(Check::RecentDrawsRule);
    o.recentDrawsHits = controls.position(Spin::RecentDrawsHits);
    o.recentDrawsCount = controls.position(Spin::RecentDrawsCount);
    o.minimumPrimes = controls.isChecked(Check::MinimumPrimes);
    o.primeCount = controls.position(Spin::PrimeCount);
    o.avoidPopular = controls.isChecked(Check::AvoidPopular);
    o.popularityMaximum = controls.position(Spin::PopularityMaximum);
    // Both window ends go through dayCountFromDate, so the row phase compares day counts rather
    // than dates. The start comes from the chart start date and the end from the end date.
    o.windowStart = dayCountFromDate(controls.chartStartDate());
    o.windowEnd = dayCountFromDate(controls.endDate());

    // The sheet rules compare rows with each other rather than with the draws, and they are read
    // after the per-row rules.
    o.maximumOverlapRule = controls.isChecked(Check::MaximumOverlapRule);
    o.maximumOverlap = controls.position(Spin::MaximumOverlap);
    o.minimumOverlapRule = controls.isChecked(Check::MinimumOverlapRule);
    o.minimumOverlap = controls.position(Spin::MinimumOverlap);
    o.overlapEveryRow = controls.isChecked(Check::OverlapEveryRow);

    // The key option is taken whole from the controls; the control table gives RadioGroup1 the
    // range 0 to 2 with 2 as its designed value.
    o.keyOption = controls.keyOption();
    o.avoidRecentKeys = controls.isChecked(Check::AvoidRecentKeys);
    o.recentKeyCount = controls.position(Spin::RecentKeyCount);
    return o;
}

} // namespace divoziz
