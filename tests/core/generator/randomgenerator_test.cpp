// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/generator/luckynumber.h"
#include "core/model/randomgenerator.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Each call sets seed = seed * 134775813 + 1 (mod 2^32) and returns (seed * range) >> 32. From
// seed 0 the new seed is 1, and 1 * 100 >> 32 = 0.
TEST(RandomGenerator, ValuesFromSeedZero)
{
    RandomGenerator random;
    random.setSeed(0);
    EXPECT_EQ(random.nextBelow(100u), 0u);
    EXPECT_EQ(random.seed(), 1u);
    random.nextBelow(100u);
    EXPECT_EQ(random.seed(), 134775813u + 1u);
    // Worked out: 134775814 * 134775813 + 1 = 3698175007 (mod 2^32); 3698175007 * 54 >> 32 = 46.
    EXPECT_EQ(random.nextBelow(54u), 46u);
    EXPECT_EQ(random.seed(), 3698175007u);
}

// Setting -1 stores the bit pattern 0xFFFFFFFF; signedSeed reads the same bits back as -1.
TEST(RandomGenerator, SignedSeedIsTakenAsItsBitPattern)
{
    RandomGenerator random;
    random.setSeed(-1);
    EXPECT_EQ(random.seed(), 0xFFFFFFFFu);
    EXPECT_EQ(random.signedSeed(), -1);
    // The expected value repeats the step by hand: first the seed advances, then the new seed is
    // scaled to the range.
    EXPECT_EQ(random.nextBelow(1000u),
              static_cast<quint32>((quint64(0xFFFFFFFFu * 134775813u + 1u) * 1000u) >> 32));
}

// The fixed clock reports 0xDEADBEEF ticks, and reseeding stores exactly that value as the seed.
TEST(RandomGenerator, ReseedFromClockTakesTheTicks)
{
    FixedClock clock(QDate(2024, 1, 1), 0xDEADBEEFu);
    RandomGenerator random;
    random.reseedFromClock(clock);
    EXPECT_EQ(random.seed(), 0xDEADBEEFu);
}

// Each case has the text typed into the input box, the seed expected afterwards and the hint text
// expected afterwards.
struct LuckyCase
{
    const char* name;
    std::optional<QString> answer; // nullopt: the box is cancelled
    std::optional<quint32> seed;   // nullopt: reseeded from the clock
    QString status;
};

// Lets gtest print a case by its name.
void PrintTo(const LuckyCase& c, std::ostream* os)
{
    *os << c.name;
}

class LuckyNumberTest : public ::testing::TestWithParam<LuckyCase>
{};

// The clock reports 777 ticks, so any case that reseeds from the clock ends with seed 777.
TEST_P(LuckyNumberTest, SetsTheSeedOrReseeds)
{
    const LuckyCase& c = GetParam();
    test::ModelFixture fx;
    fx.clock.setTicks(777u);
    fx.model->random().setSeed(0);
    fx.ui.inputAnswers.push_back(c.answer);
    chooseLuckyNumber(*fx.model);

    // The suggestion took one value below 99999 from seed 0: it is 0.
    ASSERT_EQ(fx.ui.texts(u"input"_s).size(), 1);
    EXPECT_EQ(
        fx.ui.texts(u"input"_s)[0],
        u"Ihre Glückszahl (1-99999999)?: Geben Sie Ihre Glückszahl für den Zufallsgenerator ein! [0]"_s);
    // Cases with no seed expect the clock's 777.
    EXPECT_EQ(fx.model->random().seed(), c.seed.value_or(777u));
    EXPECT_EQ(fx.model->controls().statusText(StatusPanel::Hint), c.status);
}

// "-5" and "4294967291" (2^32 - 5) give the same 32-bit seed, but each status shows the text as
// typed. Text that does not parse, or 4294967296, which needs 33 bits, reseeds from the clock and
// sets no hint. Cancelling keeps the suggested 0.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    LuckyNumberTest,
    ::testing::Values(
        LuckyCase{"Number", u"1234"_s, 1234u, u"Glückszahl 1234 gesetzt"_s},
        LuckyCase{"Negative", u"-5"_s, static_cast<quint32>(-5), u"Glückszahl -5 gesetzt"_s},
        LuckyCase{"Unsigned",
                  u"4294967291"_s,
                  static_cast<quint32>(-5),
                  u"Glückszahl 4294967291 gesetzt"_s},
        LuckyCase{"CancelTakesTheSuggestion", std::nullopt, 0u, u"Glückszahl 0 gesetzt"_s},
        LuckyCase{"Text", u"abc"_s, std::nullopt, QString()},
        LuckyCase{"TooLarge", u"4294967296"_s, std::nullopt, QString()}),
    [](const ::testing::TestParamInfo<LuckyCase>& paramInfo) { return paramInfo.param.name; });

} // namespace
} // namespace divoziz
