// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QDate>
#include <QList>
#include <QStringList>

#include "core/evaluation/hitcounter.h"
#include "core/model/drawrecord.h"
#include "core/model/tipsheet.h"

namespace divoziz {

class FormModel;

// One row of the sheet against one draw of the history search: its hits as the hit counter
// finds them, the count compared with the threshold, and the hits display.
struct SearchRow
{
    TipHits hits;
    int count = 0; // row 1 may count its key number, see searchStep
    QString display;
    TipSheet::HitsColour colour = TipSheet::HitsColour::Black;
    bool reached = false; // count at least the threshold
};

// One step of the history search: every row of `sheet` against `draw`. Row 1 counts its key
// number as one more hit when `keyCounts`; the display keeps the plain count, red from 3 hits.
std::array<SearchRow, TipSheet::kRows>
searchStep(const TipSheet& sheet, const DrawValues& draw, bool keyCounts, int threshold);

// One row that reached the threshold on one draw; `count` is the number compared with the
// threshold (row 1 may count its key number, see searchHistory).
struct HistorySearchHit
{
    QDate date;
    int row = 0;
    int count = 0;
    int hits = 0;        // the number hits alone
    bool keyHit = false; // the key number hit
};

// "Tipps in DB suchen": asks for a hit threshold, then makes every draw of the date window
// (`DateTimePicker2` .. `DateTimePicker1`) the shown draw in turn, writes each row's hits and
// asks whether to go on at every row that reaches the threshold. With `CheckBox31` checked the
// default threshold is 7 and row 1 counts its key number as one more hit. `onFound`, when
// given, sees each report just before its question. Throws CommandError for a threshold that is
// not a number (before anything changes) and for an unreadable draw file. The stop button of
// the progress bar ends the search as a No does.
void searchHistory(FormModel& model,
                   const std::function<void(const HistorySearchHit&)>& onFound = {});

} // namespace divoziz

namespace divoziz {

// The reports of a search as CSV rows: a header, then "date,row,count,hits,key_hit,category".
QList<QStringList> searchCsv(const std::vector<HistorySearchHit>& hits);

} // namespace divoziz
