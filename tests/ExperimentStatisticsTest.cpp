#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lab/figures/ExperimentStatistics.h"
#include "lab/figures/StatisticsSummary.h"
#include "platform/Random.h"

namespace {
// Runs as (generations, succeeded); states and draws do not matter here.
CRunTable Table(std::int32_t population, std::int32_t maxGenerations,
                const std::vector<std::pair<std::int32_t, bool>>& runs) {
    CRunTable table{population, maxGenerations, {}};
    std::uint32_t state = 0;
    for (const auto& [generations, succeeded] : runs)
        table.m_Runs.push_back(CRunRecord{generations, succeeded, ++state, 0});
    return table;
}

// M = 500, ten runs of at most 10 generations, solved in 3, 5, 6 and 8:
//   i:      3     4     5     6     7     8     9     10
//   P:      0.1   0.1   0.2   0.3   0.3   0.4   0.4   0.4
//   R(.99): 44    44    21    13    13    10    10    10
//   (R = ceil(ln 0.01 / ln(1 - P)): 43.7, 20.6, 12.9, 9.02)
//   I:      66000 88000 52500 39000 45500 40000 45000 50000
// so the effort is 39000 individuals at generation 6. Wilson, z = 1.96, n = 10,
// p = 0.4: (p + z²/2n ± z sqrt(p(1-p)/n + z²/4n²)) / (1 + z²/n) = 0.1682 ... 0.6873.
const CRunTable TEXTBOOK = Table(500, 10,
                                 {{10, false},
                                  {3, true},
                                  {10, false},
                                  {5, true},
                                  {10, false},
                                  {6, true},
                                  {10, false},
                                  {8, true},
                                  {10, false},
                                  {10, false}});
} // namespace

TEST(ExperimentStatisticsTest, GivesSuccessesIntervalGenerationsAndEffort) {
    struct Case {
        const char* name;
        CRunTable table;
        std::int64_t successes;
        double low, high;
        std::optional<std::int32_t> min;
        double median;
        std::int32_t max;
        std::optional<CEffort> effort;
    };
    const Case cases[] = {
        // P(M, 1) = 1, so R = 1 and I = 200 x 1 x 1. Wilson at p = 1, n = 5:
        // (1 + z²/10 - z sqrt(z²/100)) / (1 + z²/5) = 0.5655 ... 1.
        {"all in the first",
         Table(200, 50, {{1, true}, {1, true}, {1, true}, {1, true}, {1, true}}), 5, 0.5655085, 1.0,
         1, 1, 1, CEffort{200, 1}},
        // Wilson at p = 0, n = 4: 0 ... (z²/8 + z sqrt(z²/64)) / (1 + z²/4) = 0.4899.
        {"none", Table(100, 20, {{20, false}, {20, false}, {20, false}, {20, false}}), 0, 0.0,
         0.4899000, std::nullopt, 0, 0, std::nullopt},
        {"textbook", TEXTBOOK, 4, 0.1681776, 0.6873305, 3, 5.5, 8, CEffort{39000, 6}},
        // I(1) = 100 x 1 x 7 (P = 0.5, R = ceil(6.64)) equals I(7) = 100 x 7 x 1:
        // the smallest generation is named.
        {"tie", Table(100, 10, {{1, true}, {7, true}}), 2, 0.3423720, 1.0, 1, 4, 7,
         CEffort{700, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CExperimentStatistics s = ComputeStatistics(c.table);
        EXPECT_EQ(s.m_nRuns, static_cast<std::int64_t>(c.table.m_Runs.size()));
        EXPECT_EQ(s.m_nSuccessfulRuns, c.successes);
        EXPECT_DOUBLE_EQ(s.m_SuccessRate, static_cast<double>(c.successes) / s.m_nRuns);
        ASSERT_TRUE(s.m_SuccessRateWilson95);
        EXPECT_NEAR(s.m_SuccessRateWilson95->m_Low, c.low, 1e-6);
        EXPECT_NEAR(s.m_SuccessRateWilson95->m_High, c.high, 1e-6);
        ASSERT_EQ(s.m_GenerationsOfSuccesses.has_value(), c.min.has_value());
        if (c.min) {
            EXPECT_EQ(s.m_GenerationsOfSuccesses->m_nMin, *c.min);
            EXPECT_DOUBLE_EQ(s.m_GenerationsOfSuccesses->m_Median, c.median);
            EXPECT_EQ(s.m_GenerationsOfSuccesses->m_nMax, c.max);
        }
        ASSERT_EQ(s.m_Effort.has_value(), c.effort.has_value());
        if (c.effort) {
            EXPECT_EQ(s.m_Effort->m_nIndividuals, c.effort->m_nIndividuals);
            EXPECT_EQ(s.m_Effort->m_nGeneration, c.effort->m_nGeneration);
        }
        EXPECT_EQ(s.m_nRepeatedRuns, 0);
        EXPECT_EQ(s.m_nRunsPastPeriod, 0);
    }
}

// The textbook's interval, Wilson with n = 10 at each solved count k, R at
// either end of it:
//   k:        1              2              3              4
//   Wilson:   0.0179 0.4042  0.0567 0.5098  0.1078 0.6032  0.1682 0.6873
//   R:        256    9       79     7       41     5       26     4
//   (R at 0.1682 = ceil(25.009))
// Upper ends: I(3) = 500 x 3 x 9 = 13500 is the least (I(6) = 15000);
// lower ends: I(8) = 500 x 8 x 26 = 104000 (I(6) = 123000).
TEST(ExperimentStatisticsTest, EffortIntervalTakesEitherEndOfWilsonAtEachGeneration) {
    const CExperimentStatistics s = ComputeStatistics(TEXTBOOK);
    ASSERT_TRUE(s.m_EffortInterval95);
    EXPECT_EQ(s.m_EffortInterval95->m_nLow, 13500);
    EXPECT_EQ(s.m_EffortInterval95->m_nHigh, 104000);
    EXPECT_FALSE(ComputeStatistics(Table(100, 5, {{5, false}})).m_EffortInterval95);
}

// Few are fewer than 10 successes or fewer than 30 runs.
TEST(ExperimentStatisticsTest, FewRunsAtItsEdges) {
    const struct {
        std::int64_t successes, runs;
        bool few;
    } cases[] = {{9, 30, true}, {10, 30, false}, {10, 29, true}, {30, 30, false}, {9, 1000, true}};
    for (const auto& c : cases) {
        CExperimentStatistics s;
        s.m_nSuccessfulRuns = c.successes;
        s.m_nRuns = c.runs;
        EXPECT_EQ(FewRuns(s), c.few) << c.successes << " of " << c.runs;
    }
    // Enough of both: the line names the interval alone. Wilson at 30 of 30
    // is 0.8865 ... 1, so R = ceil(2.12) = 3 at the lower end.
    const std::vector<std::pair<std::int32_t, bool>> runs(30, {1, true});
    EXPECT_EQ(StatisticsSummaryLines(ComputeStatistics(Table(10, 5, runs)))[2],
              "Rechenaufwand: 10 Individuen (Generation 1, 95 %-Intervall 10 … 30)");
}

TEST(ExperimentStatisticsTest, EffortCurveHasEveryGenerationAndNoneBeforeASuccess) {
    const std::vector<CEffortPoint> curve = EffortCurve(TEXTBOOK);
    ASSERT_EQ(curve.size(), 10u);
    EXPECT_EQ(curve[0].m_nGeneration, 1);
    EXPECT_FALSE(curve[1].m_nIndividuals);
    EXPECT_DOUBLE_EQ(curve[1].m_SuccessProbability, 0.0);
    EXPECT_EQ(curve[2].m_nIndividuals, 66000);
    EXPECT_DOUBLE_EQ(curve[4].m_SuccessProbability, 0.2);
    EXPECT_EQ(curve[4].m_nIndividuals, 52500);
    EXPECT_EQ(curve[9].m_nIndividuals, 50000);
}

// Where ln(1 - z) / ln(1 - P) is whole in exact arithmetic (0.1² = 0.01) it
// is R itself, whatever the rounding (0.1² = 0.01¹ = 1 - 0.99).
TEST(ExperimentStatisticsTest, RunsNeededIsTheSmallestWholeNumberOfRuns) {
    EXPECT_EQ(RunsNeeded(0.9, EFFORT_Z), 2);
    EXPECT_EQ(RunsNeeded(0.99, EFFORT_Z), 1);
    EXPECT_EQ(RunsNeeded(1.0, EFFORT_Z), 1);
    EXPECT_EQ(RunsNeeded(0.5, EFFORT_Z), 7);
    EXPECT_EQ(RunsNeeded(0.001, EFFORT_Z), 4603);
}

// Two experiments joined: a run repeats whatever earlier run, of either, began
// in its state, or in one that differs only in bit 31; a run past its own
// experiment's period is counted apart.
TEST(ExperimentStatisticsTest, CountsRunsThatStartWhereEarlierRunsStarted) {
    CRunTable table{100, 10, {}};
    const std::uint32_t states[] = {5, 9, 5, 7, 9, 5, 8, 0x80000008u, 0x40000008u};
    const std::uint64_t draws[] = {
        1, 900, CRandom::NUMBER_PERIOD + 1, 1, 2, CRandom::NUMBER_PERIOD - 1, 3, 4, 5};
    for (int k = 0; k < 9; ++k)
        table.m_Runs.push_back(CRunRecord{10, false, states[k], draws[k]});
    const CExperimentStatistics s = ComputeStatistics(table);
    EXPECT_EQ(s.m_nRepeatedRuns, 4);
    EXPECT_EQ(s.m_nRunsPastPeriod, 1);
}

TEST(StatisticsSummaryTest, SaysTheFiguresInGerman) {
    EXPECT_EQ(
        StatisticsSummaryLines(ComputeStatistics(TEXTBOOK)),
        (std::vector<std::string>{"Erfolgsrate: 40 % (4 von 10, 95 %-Intervall 16,8 % … 68,7 %)",
                                  "Generationen der Erfolge: min 3, Median 5,5, max 8",
                                  "Rechenaufwand: 39000 Individuen (Generation 6, 95 %-Intervall "
                                  "13 500 … 104 000), unzuverlässig (unter 10 Erfolgen oder 30 "
                                  "Läufen): mit wenigen Läufen unterschätzt er den wahren Aufwand "
                                  "oft, bei üblichen Parametern und Laufzahlen um 25 % und mehr "
                                  "(Christensen und Oppacher 2002)"}));
    CExperimentStatistics none = ComputeStatistics(Table(100, 5, {{5, false}, {5, false}}));
    none.m_nRepeatedRuns = 1;
    none.m_nRunsPastPeriod = 2;
    EXPECT_EQ(StatisticsSummaryLines(none),
              (std::vector<std::string>{
                  "Erfolgsrate: 0 % (0 von 2, 95 %-Intervall 0 % … 65,8 %)",
                  "Generationen der Erfolge: –", "Rechenaufwand: –",
                  "Wiederholte Läufe: 1 (jeder beginnt, wo ein früherer Lauf begann, und ist "
                  "dessen Kopie)",
                  "Läufe nach einer ganzen Periode des Zufallsgenerators (2³¹ Zahlen): 2"}));
}

// Three decimals, more where rounding would carry a p across the level.
TEST(ExperimentStatisticsTest, APValueNeverShowsOnTheOtherSideOfTheLevel) {
    const std::pair<double, const char*> cases[] = {
        {0.0009, "p < 0,001"},  {0.001, "p = 0,001"},     {0.0034, "p = 0,003"},
        {0.0496, "p = 0,0496"}, {0.04996, "p = 0,04996"}, {0.0504, "p = 0,050"},
        {0.05, "p = 0,050"},    {0.7, "p = 0,700"}};
    for (const auto& [p, text] : cases)
        EXPECT_EQ(GermanPValue(p, 0.05), text) << p;
}

TEST(ExperimentStatisticsTest, APercentageThatIsNotZeroNeverShowsAsZero) {
    const std::pair<double, const char*> cases[] = {{0, "0 %"},           {0.3, "30 %"},
                                                    {0.108, "10,8 %"},    {1, "100 %"},
                                                    {0.000384, "0,04 %"}, {0.0000004, "0,00004 %"}};
    for (const auto& [fraction, text] : cases)
        EXPECT_EQ(GermanPercent(fraction), text) << fraction;
    // No success in 10 000 runs: the interval's upper bound is 0,0384 %.
    CExperimentStatistics none;
    none.m_nRuns = 10000;
    none.m_SuccessRateWilson95 = WilsonInterval(0, 10000, WILSON_Z);
    EXPECT_EQ(SuccessRateLine(none), "Erfolgsrate: 0 % (0 von 10000, 95 %-Intervall 0 % … 0,04 %)");
}

namespace {
// 49 runs of 30 individuals, the first solved in generation 1, each from a
// start of its own.
CRunTable OneOf49() {
    CRunTable table{30, 10, {}};
    for (std::uint32_t run = 0; run < 49; ++run)
        table.m_Runs.push_back({run == 0 ? 1 : 10, run == 0, run + 1, run * 1000});
    return table;
}
} // namespace

// P(M, 1) x 49 is 0,99999... in floating point, so a count truncated from it
// would be 0 and lose the interval. Wilson for 1 of 49 is 0,0036 … 0,1069:
// R = 41 and 1 273, times 30 x 1.
TEST(ExperimentStatisticsTest, TheEffortIntervalCountsTheSolvedRunsRounded) {
    const CExperimentStatistics statistics = ComputeStatistics(OneOf49());
    ASSERT_TRUE(statistics.m_EffortInterval95);
    EXPECT_EQ(statistics.m_EffortInterval95->m_nLow, 1230);
    EXPECT_EQ(statistics.m_EffortInterval95->m_nHigh, 38190);
    EXPECT_TRUE(FewRuns(statistics));
}
