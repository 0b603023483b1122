// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace divoziz {

// The texts of the odds, rule census, back-test baseline, health check and export features,
// kept in one place apart from the message table.
namespace insight {

// Rule census.
QString noDrawsStored();
QString windowWithoutDraws();
// `rule`: the caption of the last-draw rule, which stands at 0.
QString lastDrawActsOnPool(const QString& rule);
QString censusTitle();
QString censusRuleColumn();
QString censusPassingColumn();
QString censusRemovedColumn();
QString censusRejectedColumn();
QString censusAllRules();
QString censusExplanation();

// Prize categories.
QString noCategory();
QString rowCategoryTip(const QString& category, const QString& odds);

// Back-test baseline.
QString baselineHeading();
QString baselineExpectedHeading();
QString baselineRows(qint64 rows);
QString baselineHitsLine(int hits, double withoutKey, double withKey);
QString baselineScores(qint64 rulesHits, double expectedHits);
QString baselineSimulation(int sheets, int atLeastAsGood, quint32 seed);
QString baselineBetter();
QString baselineNotBetter();
QString baselineNoRows();

// Health check.
QString problemTag();
QString noteTag();
QString invalidDate(double dayCount);
QString outOfOrder(const QString& previousDate);
QString duplicateDate();
QString missingWeeks(qint64 weeks);
QString knownPause(qint64 weeks);
QString scheduleChange(int draws, int weekday, int usualWeekday);
QString numberOutOfRange(const QString& numbers);
QString keyOutOfRange(int key);
QString repeatedNumber(const QString& numbers);
QString staleHistory(qint64 days);
QString staleHistoryNote(const QString& newest, qint64 days);
QString staleHistoryShort(qint64 days);
QString healthProblemsFound();
QString healthAllGood();

// Progress, stop and exports.
QString stopButton();
QString checkHistoryButton();
QString ruleCensusButton();
QString baselineButton();
QString exportCsvButton();
QString evaluationCsvButton();
QString searchCsvButton();
QString exportPngButton();
QString exportPngDoubleButton();
QString stopped();

} // namespace insight
} // namespace divoziz
