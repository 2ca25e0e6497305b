#include <gtest/gtest.h>

#include <vector>

#include "lab/study/SignificanceTests.h"
#include "lab/study/StudyComparison.h"

// Fisher by hand, from the hypergeometric probabilities of the tables with
// the margins seen: 3 of 10 against 9 of 10 (12 successes in 20) sums the
// tables no more likely, x <= 3 and x >= 9, to 0.019767; 5 of 5 against 0 of
// 5 leaves only the two extreme tables, 2 / C(10, 5) = 2 / 252; 1 of 4
// against 2 of 4 is the likeliest table there is, so every table counts.
TEST(SignificanceTestsTest, FisherTwoSidedAgreesWithTablesWorkedByHand) {
    const struct {
        std::int64_t a, n, b, m;
        double p;
    } cases[] = {{3, 10, 9, 10, 0.0197666},
                 {9, 10, 3, 10, 0.0197666},
                 {5, 5, 0, 5, 2.0 / 252},
                 {1, 4, 2, 4, 1.0},
                 {0, 0, 3, 5, 1.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(FisherExactTwoSided(c.a, c.n, c.b, c.m), c.p, 1e-7)
            << c.a << "/" << c.n << " vs " << c.b << "/" << c.m;
}

// Sorted, 0.005 x 4 = 0.02, 0.01 x 3 = 0.03, 0.03 x 2 = 0.06, 0.04 x 1 = 0.04,
// which may not fall below the 0.06 before it; a product past 1 is 1.
TEST(SignificanceTestsTest, HolmStepsDownInTheOrderOfThePValues) {
    const std::vector<double> adjusted = HolmAdjusted({0.01, 0.04, 0.03, 0.005});
    const std::vector<double> expected = {0.03, 0.06, 0.06, 0.02};
    ASSERT_EQ(adjusted.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(adjusted[i], expected[i], 1e-12) << i;
    EXPECT_EQ(HolmAdjusted({0.6, 0.5}), (std::vector<double>{1.0, 1.0}));
}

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
// has no comparison, the others Holm's over the two of them.
TEST(SignificanceTestsTest, TheBestIsTheHighestRateThenTheLeastEffortThenTheFirst) {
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
}
