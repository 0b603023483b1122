// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

class FormControls;

// The options the row phase reads for every candidate, taken from the controls. The run
// takes a fresh copy whenever a control changes, so every use still sees the control's
// current value.
struct RunOptions
{
    // Per-row rules.
    bool forcedPair = false;   // CheckBox8
    bool noGroups = false;     // CheckBox18
    int crossSumFrom = 0;      // UpDown1
    int crossSumTo = 0;        // UpDown2
    bool lastDrawRule = false; // CheckBox4 with UpDown4
    int lastDrawMaximum = 0;
    bool secondLastDrawRule = false; // CheckBox5 with UpDown5
    int secondLastDrawMaximum = 0;
    bool thirdLastDrawRule = false; // CheckBox23 with UpDown11
    int thirdLastDrawMaximum = 0;
    bool minimumEven = false; // CheckBox25 with UpDown15
    int evenCount = 0;
    bool minimumOdd = false; // CheckBox26 with UpDown16
    int oddCount = 0;
    bool neverDrawnRule = false; // CheckBox9 with UpDown6
    int neverDrawnHits = 0;
    bool keyCountsAsHit = false;  // CheckBox31
    bool recentDrawsRule = false; // CheckBox28 with UpDown17 and UpDown18
    int recentDrawsHits = 0;
    int recentDrawsCount = 0;
    bool minimumPrimes = false; // CheckBox22 with UpDown10
    int primeCount = 0;
    bool avoidPopular = false; // CheckBox32 with UpDown20: no row scoring above the maximum
    int popularityMaximum = 0;
    // The selection window as day counts: DateTimePicker2 .. DateTimePicker1.
    double windowStart = 0;
    double windowEnd = 0;

    // Sheet rules.
    bool maximumOverlapRule = false; // CheckBox3 with UpDown3
    int maximumOverlap = 0;
    bool minimumOverlapRule = false; // CheckBox24 with UpDown9
    int minimumOverlap = 0;
    bool overlapEveryRow = false; // CheckBox27

    // Key number.
    int keyOption = 0;            // RadioGroup1
    bool avoidRecentKeys = false; // CheckBox16
    int recentKeyCount = 0;       // UpDown19

    static RunOptions read(const FormControls& controls);
};

} // namespace divoziz
