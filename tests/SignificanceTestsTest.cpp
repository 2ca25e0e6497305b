#include <gtest/gtest.h>

#include <vector>

#include "lab/study/SignificanceTests.h"

// Fisher by hand, from the hypergeometric probabilities of the tables with
// the margins seen: 3 of 10 against 9 of 10 (12 successes in 20) sums the
// tables no more likely, x <= 3 and x >= 9, to 0.019767; 5 of 5 against 0 of
// 5 leaves only the two extreme tables, 2 / C(10, 5) = 2 / 252; 1 of 4
// against 2 of 4 is the likeliest table there is, so every table counts.
// Unequal run counts, where a margin taken from the wrong side shows: 5 of 24
// against 9 of 9 (14 successes in 33) leaves x = 5 and the tables below its
// probability, 5.191e-5; 1 of 6 against 9 of 11 needs tables as likely as
// the one seen, up to rounding, to count: 0.034502.
TEST(SignificanceTestsTest, FisherTwoSidedAgreesWithTablesWorkedByHand) {
    const struct {
        std::int64_t a, n, b, m;
        double p;
    } cases[] = {{3, 10, 9, 10, 0.0197666},  {9, 10, 3, 10, 0.0197666}, {5, 5, 0, 5, 2.0 / 252},
                 {1, 4, 2, 4, 1.0},          {0, 0, 3, 5, 1.0},         {5, 24, 9, 9, 5.190953e-5},
                 {9, 9, 5, 24, 5.190953e-5}, {1, 6, 9, 11, 0.0345023},  {9, 11, 1, 6, 0.0345023}};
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
    // 0.2 x 3, then 0.6 x 2 = 1.2 capped at 1, which 0.7 may not fall below.
    EXPECT_EQ(HolmAdjusted({0.7, 0.2, 0.6}), (std::vector<double>{1.0, 0.2 * 3, 1.0}));
}
