#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "lab/study/SignificanceTests.h"
#include "lab/study/StudyComparison.h"

namespace {
CSettingOutcome Setting(const char* name, std::int64_t successes, std::int64_t runs,
                        std::optional<std::int64_t> effort) {
    CSettingOutcome outcome;
    outcome.m_Name = name;
    outcome.m_Statistics.m_nSuccessfulRuns = successes;
    outcome.m_Statistics.m_nRuns = runs;
    if (effort)
        outcome.m_Statistics.m_Effort = CEffort{*effort, 1};
    return outcome;
}
} // namespace

// 2 of 4 ties 1 of 2 and wins by its effort, then by coming first; the best
// has no comparison, the others their pair's values.
TEST(StudyComparisonTest, TheBestIsTheHighestRateThenTheLeastEffortThenTheFirst) {
    const std::vector<CSettingOutcome> outcomes = {
        Setting("a", 1, 2, 1400), Setting("b", 2, 4, 700), Setting("c", 2, 4, 700),
        Setting("d", 3, 10, std::nullopt), Setting("e", 1, 2, std::nullopt)};
    ASSERT_EQ(BestSetting(outcomes), &outcomes[1]);
    const auto comparisons = ComparedWithBest(outcomes);
    EXPECT_FALSE(comparisons[1]);
    ASSERT_TRUE(comparisons[3]);
    EXPECT_EQ(comparisons[3]->m_Best, "b");
    EXPECT_NEAR(comparisons[3]->m_P, FisherExactTwoSided(3, 10, 2, 4), 1e-15);
    // Equal rates are as alike as tables get.
    EXPECT_DOUBLE_EQ(comparisons[0]->m_P, 1.0);
    EXPECT_FALSE(BestSetting({}));
    // Where nothing succeeded, no setting is better than another.
    const std::vector<CSettingOutcome> none = {Setting("a", 0, 50, std::nullopt),
                                               Setting("b", 0, 50, std::nullopt)};
    EXPECT_FALSE(BestSetting(none));
    for (const auto& comparison : ComparedWithBest(none))
        EXPECT_FALSE(comparison);
}

// Three settings give three pairs; Holm runs over all three, and the best's
// comparisons are its pairs' values, whichever side of the pair it is on.
TEST(StudyComparisonTest, EveryPairIsComparedAndTheBestTakesItsPairsValues) {
    const std::vector<CSettingOutcome> outcomes = {
        Setting("a", 2, 20, 900), Setting("b", 18, 20, 300), Setting("c", 9, 20, 600)};
    const std::vector<CPairComparison> pairs = PairwiseComparisons(outcomes);
    ASSERT_EQ(pairs.size(), 3u);
    const std::vector<std::pair<std::size_t, std::size_t>> expected = {{0, 1}, {0, 2}, {1, 2}};
    std::vector<double> pValues;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        EXPECT_EQ(std::make_pair(pairs[k].m_nA, pairs[k].m_nB), expected[k]);
        const CExperimentStatistics& a = outcomes[expected[k].first].m_Statistics;
        const CExperimentStatistics& b = outcomes[expected[k].second].m_Statistics;
        pValues.push_back(
            FisherExactTwoSided(a.m_nSuccessfulRuns, a.m_nRuns, b.m_nSuccessfulRuns, b.m_nRuns));
        EXPECT_EQ(pairs[k].m_P, pValues.back());
    }
    const std::vector<double> holm = HolmAdjusted(pValues);
    for (std::size_t k = 0; k < pairs.size(); ++k)
        EXPECT_EQ(pairs[k].m_PHolm, holm[k]);
    const auto comparisons = ComparedWithBest(outcomes);
    EXPECT_FALSE(comparisons[1]);
    EXPECT_EQ(comparisons[0]->m_PHolm, pairs[0].m_PHolm);
    EXPECT_EQ(comparisons[2]->m_PHolm, pairs[2].m_PHolm);
    EXPECT_TRUE(PairwiseComparisons({outcomes[0]}).empty());
}

// Studies whose settings all have the same true rate, simulated with a
// seeded generator: any "schlechter" is false, and the share of tables with
// one must stay at the level even though the best is picked from the same
// runs (compared with the observed best alone, Holm over its comparisons
// gave 8,2 % at 6 settings and 17 % at 24).
TEST(StudyComparisonTest, TablesOfEqualRatesShowAFalseWorseAtMostFivePercentOfTheTime) {
    const struct {
        std::size_t settings;
        std::int64_t runs;
    } cases[] = {{2, 300}, {6, 300}, {12, 200}, {24, 100}};
    constexpr int STUDIES = 2000;
    std::mt19937_64 generator(38);
    for (const auto& c : cases) {
        int falseTables = 0;
        for (int study = 0; study < STUDIES; ++study) {
            std::vector<CSettingOutcome> outcomes(c.settings);
            for (CSettingOutcome& setting : outcomes) {
                std::int64_t successes = 0;
                for (std::int64_t run = 0; run < c.runs; ++run)
                    successes += generator() % 10 < 3; // a true rate of 30 %
                setting = Setting("s", successes, c.runs, std::nullopt);
            }
            bool worse = false;
            for (const auto& comparison : ComparedWithBest(outcomes))
                worse = worse || (comparison && Worse(*comparison));
            falseTables += worse;
        }
        EXPECT_LE(falseTables, STUDIES * COMPARISON_LEVEL)
            << c.settings << " settings of " << c.runs << " runs";
        RecordProperty("false_tables_" + std::to_string(c.settings), falseTables);
    }
}
