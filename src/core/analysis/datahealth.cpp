// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/datahealth.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/analysis/insighttexts.h"
#include "core/model/drawfile.h"
#include "core/model/notices.h"
#include "core/model/uiport.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// The draws stopped from 15 March to 31 May 2020; a gap inside these dates is that pause.
const QDate kPauseFrom(2020, 3, 9);
const QDate kPauseTo(2020, 6, 6);

QString isoDate(QDate date)
{
    // An invalid date is written as the placeholder text, so a finding whose date could not be
    // read still gives a line.
    return date.isValid() ? date.toString(u"yyyy-MM-dd"_s) : u"(ungültig)"_s;
}

// Weeks from Monday to Sunday, numbered from Julian day 0 (a Monday).
qint64 weekOf(QDate date)
{
    // Whole-number division puts seven consecutive Julian days in one week number, so two dates in
    // the same Monday-to-Sunday week get equal values, whatever their weekdays.
    return date.toJulianDay() / 7;
}

HealthFinding finding(HealthFinding::Kind kind, QDate first, QDate last, const QString& text)
{
    return {kind, first, last, text};
}

QString numbersText(const DrawRecord& record)
{
    QStringList numbers;
    for (int i = 1; i <= 5; ++i)
        numbers << QString::number(record.number(i));
    return numbers.join(u' ');
}

// Puts up to three findings per record, each dated on the record's own date: numbers outside 1 to
// 54, a key above 9, and repeated numbers.
void checkRecord(const DrawRecord& record, QDate date, std::vector<HealthFinding>& findings)
{
    using Kind = HealthFinding::Kind;
    std::array<int, 5> z{};
    bool inRange = true;
    for (int i = 1; i <= 5; ++i) {
        z[static_cast<size_t>(i - 1)] = record.number(i);
        if (record.number(i) < 1 || record.number(i) > 54)
            inRange = false;
    }
    if (!inRange)
        findings.push_back(finding(
            Kind::NumberOutOfRange, date, date, insight::numberOutOfRange(numbersText(record))));
    if (record.key() > 9)
        findings.push_back(
            finding(Kind::KeyOutOfRange, date, date, insight::keyOutOfRange(record.key())));
    // The numbers may stand in the order they were drawn, as the download stores them.
    std::array<int, 5> sorted = z;
    // Sorting a copy puts equal numbers side by side, so adjacent_find finds any repeat. For
    // example, 7 3 7 12 20 sorts to 3 7 7 12 20 and finds the 7s. A record gives one
    // RepeatedNumber finding however many numbers repeat.
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        findings.push_back(finding(
            Kind::RepeatedNumber, date, date, insight::repeatedNumber(numbersText(record))));
}

} // namespace

QString HealthFinding::line() const
{
    QString dates = isoDate(first);
    if (last != first)
        dates += u".."_s + isoDate(last);
    // The isProblem split chooses the tag, and the span is shown only when it covers more than one
    // date.
    return dates + u' ' + (isProblem() ? insight::problemTag() : insight::noteTag()) + text;
}

std::vector<HealthFinding> checkDrawHealth(const std::vector<DrawRecord>& records, QDate today)
{
    using Kind = HealthFinding::Kind;
    std::vector<HealthFinding> findings;
    // With no records the only finding is NoDraws, dated today.
    if (records.empty()) {
        findings.push_back(finding(Kind::NoDraws, today, today, insight::noDrawsStored()));
        return findings;
    }

    // Record by record, in stored order.
    std::vector<QDate> dates;
    QDate previous;
    for (const DrawRecord& record : records) {
        const QDate date = record.qdate();
        // A record whose date cannot be read is left out of every later check, its number checks
        // included, and it does not become the previous date.
        if (!date.isValid()) {
            findings.push_back(
                finding(Kind::InvalidDate, date, date, insight::invalidDate(record.date)));
            continue;
        }
        if (previous.isValid() && date < previous)
            findings.push_back(
                finding(Kind::OutOfOrder, date, date, insight::outOfOrder(isoDate(previous))));
        // The previous date moves on even after an out-of-order record. Stored dates 10, 20, 15,
        // 16 flag only 15, because 16 is compared with 15.
        previous = date;
        dates.push_back(date);
        checkRecord(record, date, findings);
    }
    // When every date was invalid, only the InvalidDate findings remain, with no gap, weekday or
    // staleness checks.
    if (dates.empty())
        return findings;

    // Over the dates in calendar order.
    std::sort(dates.begin(), dates.end());
    std::map<int, int> weekdays;
    for (QDate date : dates)
        ++weekdays[date.dayOfWeek()];
    // std::map keeps the weekdays in order 1 to 7, and max_element returns the first maximum, so a
    // tie goes to the earlier weekday.
    const int usualDay =
        std::max_element(weekdays.begin(), weekdays.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;

    // After sorting, equal dates are neighbours: three draws on one date give two DuplicateDate
    // findings.
    for (size_t i = 1; i < dates.size(); ++i) {
        const QDate a = dates[i - 1];
        const QDate b = dates[i];
        if (a == b) {
            findings.push_back(finding(Kind::DuplicateDate, a, a, insight::duplicateDate()));
            continue;
        }
        // Dates 21 days apart give week numbers 3 apart, so 2 missing weeks. Neighbouring or
        // same-week dates give 0 or less and no finding.
        const qint64 missing = weekOf(b) - weekOf(a) - 1;
        if (missing <= 0)
            continue;
        const QDate first = a.addDays(7);
        const QDate last = b.addDays(-7);
        // The gap counts as the known pause only when its whole span, from a week after a to a
        // week before b, lies inside the pause dates.
        const bool pause = first >= kPauseFrom && last <= kPauseTo;
        findings.push_back(
            finding(pause ? Kind::Pause : Kind::MissingWeeks,
                    first,
                    last,
                    pause ? insight::knownPause(missing) : insight::missingWeeks(missing)));
    }

    // Runs of draws on another weekday than the usual one.
    for (size_t i = 0; i < dates.size();) {
        // A run is a maximal stretch of sorted dates off the usual weekday. With Saturday usual,
        // Sat, Wed, Wed, Sat gives one finding spanning both Wednesdays with a count of 2.
        if (dates[i].dayOfWeek() == usualDay) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j + 1 < dates.size() && dates[j + 1].dayOfWeek() != usualDay)
            ++j;
        findings.push_back(finding(
            Kind::ScheduleChange,
            dates[i],
            dates[j],
            insight::scheduleChange(static_cast<int>(j - i + 1), dates[i].dayOfWeek(), usualDay)));
        i = j + 1;
    }

    const QDate newest = dates.back();
    // With the newest draw on a Saturday, a today nine days later gives 9 > 8 and a Stale finding.
    // An invalid today skips this check.
    if (today.isValid() && newest.daysTo(today) > kStaleAfterDays)
        findings.push_back(
            finding(Kind::Stale, newest, newest, insight::staleHistory(newest.daysTo(today))));

    // The stable sort orders findings by first date, and findings on the same date keep the order
    // they were added in.
    std::stable_sort(findings.begin(), findings.end(), [](const auto& x, const auto& y) {
        return x.first < y.first;
    });
    return findings;
}

std::vector<HealthFinding> checkDrawFileContents(const DrawFile::Contents& contents, QDate today)
{
    std::vector<HealthFinding> findings = checkDrawHealth(contents.records, today);
    // A finding of its own, where the reading commands only leave a note in the status bar.
    if (contents.ignoredTailBytes != 0) {
        // The rest-of-record finding is appended after checkDrawHealth's sort, so it always comes
        // last.
        const QDate last = contents.records.empty() ? today : contents.records.back().qdate();
        findings.push_back(finding(
            HealthFinding::Kind::IncompleteRecord, last, last, notices::incompleteRecordIgnored()));
    }
    return findings;
}

namespace {

// The newest valid draw date among the records, or an invalid date.
QDate newestDraw(const std::vector<DrawRecord>& records)
{
    QDate newest;
    for (const DrawRecord& record : records) {
        const QDate date = record.qdate();
        // Scans all records rather than taking the last one, so stored order does not matter.
        if (date.isValid() && (!newest.isValid() || date > newest))
            newest = date;
    }
    return newest;
}

} // namespace

std::optional<qint64> staleHistoryAge(const std::vector<DrawRecord>& records, QDate today)
{
    const QDate newest = newestDraw(records);
    if (!newest.isValid())
        return std::nullopt;
    // A newest draw after today gives a negative age, which is never stale.
    const qint64 age = newest.daysTo(today);
    return age > kStaleAfterDays ? std::optional<qint64>(age) : std::nullopt;
}

QString staleHistoryNote(const std::vector<DrawRecord>& records, QDate today)
{
    const std::optional<qint64> age = staleHistoryAge(records, today);
    // Returns an empty QString when the history is not stale.
    return age ? insight::staleHistoryNote(isoDate(newestDraw(records)), *age) : QString();
}

} // namespace divoziz
