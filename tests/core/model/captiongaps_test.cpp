// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/model/captiongaps.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// The caption's wide runs of spaces mark where the field values stand; expected is the caption
// after filling.
struct GapCase
{
    const char* name;
    const char16_t* caption;
    QStringList values;
    const char16_t* expected;
};

void PrintTo(const GapCase& c, std::ostream* os)
{
    *os << c.name;
}

class FillCaptionGapsTest : public ::testing::TestWithParam<GapCase>
{};

// Values fill the gaps in order. An ending such as "er" or "-match" right after a gap joins the
// value directly. Values with no gap left are appended after ": ". The remaining whitespace is
// simplified.
TEST_P(FillCaptionGapsTest, PutsTheValuesWhereTheFieldsStand)
{
    const GapCase& c = GetParam();
    EXPECT_EQ(fillCaptionGaps(QString::fromUtf16(c.caption), c.values),
              QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Captions,
    FillCaptionGapsTest,
    ::testing::Values(
        GapCase{"TwoGapsBetweenWords",
                u"Quersummen von                  bis                     im Tipp zulassen",
                {u"60"_s, u"180"_s},
                u"Quersummen von 60 bis 180 im Tipp zulassen"},
        GapCase{"GermanOrdinalEnding",
                u"Tipp darf keinen              er aus den letzten              Ziehungen sein",
                {u"3"_s, u"17"_s},
                u"Tipp darf keinen 3er aus den letzten 17 Ziehungen sein"},
        GapCase{"HyphenatedEnding",
                u"Tip must not be a              -match of any database draw",
                {u"5"_s},
                u"Tip must not be a 5-match of any database draw"},
        // A word that merely begins like the ending stays a word of its own.
        GapCase{"WordBeginningLikeTheEnding",
                u"Tipp darf keinen              erreichen",
                {u"4"_s},
                u"Tipp darf keinen 4 erreichen"},
        GapCase{"ValueBesideTheCaption",
                u"maximal zu verwendente Zahlen der letzten Ziehung",
                {u"2"_s},
                u"maximal zu verwendente Zahlen der letzten Ziehung: 2"},
        // A translation with fewer gaps than fields loses no value.
        GapCase{"MoreValuesThanGaps",
                u"Not the same              as any of the recent draws",
                {u"3"_s, u"20"_s},
                u"Not the same 3 as any of the recent draws: 20"},
        GapCase{"NoValuesLeavesTheCaptionSimplified",
                u"keine Dreier,  Vierer... Gruppen ",
                {},
                u"keine Dreier, Vierer... Gruppen"}),
    [](const ::testing::TestParamInfo<GapCase>& paramInfo) {
        // The case names become the test names.
        return std::string(paramInfo.param.name);
    });

} // namespace
} // namespace divoziz
