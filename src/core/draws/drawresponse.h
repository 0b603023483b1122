// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QDate>
#include <QString>
#include <QUrl>

#include "core/model/drawrecord.h"

namespace divoziz {

// One draw line of the web service's answer, "field,n1,n2,n3,n4,n5,key;rest": the five numbers
// in the order of the line and the key number.
struct DrawLine
{
    std::array<int, 5> numbers{};
    int key = 0;

    // The record stored for this line: the requested date (not the line's first field), the
    // numbers as listed, the key, both spare values 0.
    DrawRecord record(QDate requested) const;
};

// Parses a line of the answer. The first field is any text without a comma; blanks around
// the numbers are allowed and everything after the ";" is ignored. A line that does not fit,
// or whose values are no draw (five different numbers 1..54 and a key 0..9), gives nothing.
std::optional<DrawLine> parseDrawLine(const QString& line);

// The date requested after `date`: both days of every weekend, so a Saturday is followed by
// the Sunday, any other day by the day six days later.
QDate nextRequestDate(QDate date);

// The first date a download asks for: the request date after the newest stored draw, or after
// `chosen` (the end date the user set) when no draw is stored or the newest one's date lies
// outside the pickers' range.
QDate firstRequestDate(const std::vector<DrawRecord>& records, QDate chosen);

// How many dates a download asks for from `first` up to `today`.
int datesToRequest(QDate first, QDate today);

// The address of the draw request for `date` below the service base.
QUrl drawRequestUrl(const QString& serviceBase, QDate date);

} // namespace divoziz
