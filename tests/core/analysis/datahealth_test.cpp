// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <limits>

#include "core/analysis/datahealth.h"
#include "core/shell/drawupdate.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using Kind = HealthFinding::Kind;
using test::record;

std::vector<const HealthFinding*> ofKind(const std::vector<HealthFinding>& findings, Kind kind)
{
    std::vector<const HealthFinding*> found;
    for (const HealthFinding& f : findings) {
        if (f.kind == kind)
            found.push_back(&f);
    }
    return found;
}

// The published history has no fault: the row of 2025-03-16 in drawn order is valid data.
TEST(DataHealthTest, RealHistoryHasNoFaultOnlyThePauseAndTheScheduleChange)
{
    const std::vector<HealthFinding> findings =
        checkDrawHealth(test::realHistory(), QDate(2026, 8, 20));
    QStringList lines;
    for (const HealthFinding& f : findings)
        lines << f.line();
    const std::string all = lines.join(u'\n').toStdString();
    ASSERT_EQ(findings.size(), 2u) << all;
    for (const HealthFinding& f : findings)
        EXPECT_FALSE(f.isProblem()) << f.line().toStdString();

    const auto pause = ofKind(findings, Kind::Pause);
    ASSERT_EQ(pause.size(), 1u) << all;
    EXPECT_EQ(pause[0]->first, QDate(2020, 3, 22));
    EXPECT_EQ(pause[0]->last, QDate(2020, 5, 24));
    EXPECT_EQ(pause[0]->line(),
              u"2020-03-22..2020-05-24 Hinweis: Pause der Ziehungen im Frühjahr 2020, 10 Wochen "
              u"ohne Ziehung"_s);

    const auto schedule = ofKind(findings, Kind::ScheduleChange);
    ASSERT_EQ(schedule.size(), 1u) << all;
    EXPECT_EQ(schedule[0]->first, QDate(2005, 10, 22));
    EXPECT_EQ(schedule[0]->last, QDate(2006, 7, 1));
    EXPECT_TRUE(schedule[0]->text.contains(u"37 Ziehungen am Samstag statt am Sonntag"_s)) << all;

    // Four months later the same history is stale: a note, not a fault.
    // Kept in a variable: the findings of a kind point into it.
    const auto later = checkDrawHealth(test::realHistory(), QDate(2026, 12, 16));
    const auto stale = ofKind(later, Kind::Stale);
    ASSERT_EQ(stale.size(), 1u);
    EXPECT_EQ(stale[0]->first, QDate(2026, 8, 16));
    EXPECT_FALSE(stale[0]->isProblem());
    EXPECT_TRUE(stale[0]->line().startsWith(u"2026-08-16 Hinweis: "_s));
}

TEST(DataHealthTest, DamagedCopyNamesEveryFault)
{
    std::vector<DrawRecord> damaged = test::realHistory();
    // Cut three weeks of 2010, duplicate a date, break numbers and the order.
    std::erase_if(damaged, [](const DrawRecord& r) {
        return r.qdate() > QDate(2010, 5, 1) && r.qdate() < QDate(2010, 5, 20);
    });
    auto at = [&](QDate date) -> DrawRecord& {
        return *std::find_if(
            damaged.begin(), damaged.end(), [&](const DrawRecord& r) { return r.qdate() == date; });
    };
    at(QDate(2012, 1, 8)).setValue(3, 60);
    at(QDate(2013, 1, 6)).setValue(2, at(QDate(2013, 1, 6)).value(1));
    at(QDate(2014, 1, 5)).setValue(7, 12);
    damaged.insert(damaged.begin() + 500, damaged[500]);
    std::swap(damaged[700], damaged[701]);

    const std::vector<HealthFinding> findings = checkDrawHealth(damaged, QDate(2026, 9, 1));
    QStringList lines;
    for (const HealthFinding& f : findings)
        lines << f.line();
    const QString all = lines.join(u'\n');
    const auto missing = ofKind(findings, Kind::MissingWeeks);
    ASSERT_EQ(missing.size(), 1u) << all.toStdString();
    EXPECT_EQ(missing[0]->first, QDate(2010, 5, 2));
    EXPECT_EQ(missing[0]->last, QDate(2010, 5, 16));
    EXPECT_TRUE(missing[0]->text.startsWith(u"3 Wochen"_s));
    // What is stored there is right, only not complete.
    EXPECT_FALSE(missing[0]->isProblem());
    EXPECT_EQ(ofKind(findings, Kind::NumberOutOfRange).size(), 1u);
    EXPECT_EQ(ofKind(findings, Kind::NumberOutOfRange)[0]->first, QDate(2012, 1, 8));
    EXPECT_EQ(ofKind(findings, Kind::RepeatedNumber).size(), 1u);
    EXPECT_EQ(ofKind(findings, Kind::KeyOutOfRange).size(), 1u);
    EXPECT_EQ(ofKind(findings, Kind::DuplicateDate).size(), 1u);
    EXPECT_EQ(ofKind(findings, Kind::DuplicateDate)[0]->first, damaged[500].qdate());
    EXPECT_EQ(ofKind(findings, Kind::OutOfOrder).size(), 1u);
    EXPECT_EQ(ofKind(findings, Kind::Stale).size(), 1u);
    EXPECT_EQ(ofKind(findings, Kind::Pause).size(), 1u); // still a pause, not a fault
}

TEST(DataHealthTest, EmptyAndTinyHistories)
{
    const std::vector<HealthFinding> none = checkDrawHealth({}, QDate(2024, 6, 1));
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].kind, Kind::NoDraws);
    EXPECT_TRUE(none[0].isProblem());

    EXPECT_TRUE(checkDrawHealth({record(QDate(2024, 5, 26), {1, 2, 3, 4, 5}, 0)}, QDate(2024, 6, 1))
                    .empty());

    DrawRecord broken = record(QDate(2024, 5, 26), {1, 2, 3, 4, 5}, 0);
    broken.date = std::numeric_limits<double>::quiet_NaN();
    const auto invalid = checkDrawHealth({broken}, QDate(2024, 6, 1));
    ASSERT_EQ(invalid.size(), 1u);
    EXPECT_EQ(invalid[0].kind, Kind::InvalidDate);
}

// What a download or an import calls afterwards: only what concerns the dates it stored, the
// faults in one message, the notes in status panel 0.
TEST(DataHealthTest, ReportAfterAChangeShowsOnlyItsFindings)
{
    test::ModelFixture fx(QDate(2024, 6, 20));
    // A draw in drawn order, a duplicate date in March, weeks missing from March to May, and
    // the newest draw 25 days old.
    fx.writeDraws({record(QDate(2024, 3, 3), {1, 2, 3, 4, 5}, 0),
                   record(QDate(2024, 3, 3), {6, 7, 8, 9, 10}, 0),
                   record(QDate(2024, 4, 7), {11, 12, 13, 14, 15}, 0),
                   record(QDate(2024, 4, 28), {16, 17, 18, 19, 20}, 0),
                   record(QDate(2024, 5, 19), {1, 2, 3, 4, 5}, 0),
                   record(QDate(2024, 5, 26), {9, 8, 7, 10, 11}, 1)});

    // The last two draws: their only finding is the stale history, a note.
    const auto stored = reportDrawHealth(*fx.model, QDate(2024, 5, 18), QDate(2024, 5, 26));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].kind, Kind::Stale);
    EXPECT_TRUE(fx.ui.texts(u"message"_s).isEmpty());
    EXPECT_EQ(fx.model->controls().statusText(StatusPanel::Status),
              u"2024-05-26 Hinweis: letzte Ziehung ist 25 Tage alt"_s);

    // From April on the missing weeks are notes too; the duplicate date of March is not shown.
    EXPECT_EQ(reportDrawHealth(*fx.model, QDate(2024, 4, 7), QDate(2024, 5, 26)).size(), 3u);
    EXPECT_TRUE(fx.ui.texts(u"message"_s).isEmpty());
    EXPECT_EQ(fx.model->controls().statusText(StatusPanel::Status),
              u"2024-04-14..2024-04-21 Hinweis: 2 Wochen ohne Ziehung; 2024-05-05..2024-05-12 "
              u"Hinweis: 2 Wochen ohne Ziehung; 2024-05-26 Hinweis: letzte Ziehung ist 25 Tage "
              u"alt"_s);

    // From March: the duplicate date opens the box.
    reportDrawHealth(*fx.model, QDate(2024, 3, 2), QDate(2024, 5, 26));
    EXPECT_EQ(fx.ui.texts(u"message"_s),
              QStringList{u"Die Prüfung der Ziehungsdaten hat Fehler gefunden:\n2024-03-03 "
                          u"Fehler: zwei Ziehungen am selben Tag"_s});
}

} // namespace
} // namespace divoziz
