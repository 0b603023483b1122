// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include <QDate>
#include <QList>
#include <QStringList>

namespace divoziz {

class FormModel;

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
