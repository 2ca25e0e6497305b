// Draws made in blocks ahead give exactly what the generator's own draws give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/DrawAhead.h"
#include "platform/Random.h"

// CDrawAhead may take more draws from its generator than it gives out, so it must leave its scope
// before the states are compared: only then does the generator stand where the same number of
// single draws leaves it. The counts lie just below, on and above 8 and the block size, and count
// 0 checks that an unused object changes nothing.
TEST(DrawAheadTest, GivesTheSingleDrawsAndLeavesTheGeneratorWhereTheyWould) {
    const int block = CDrawAhead::BLOCK;
    for (int count : {0, 1, 7, 8, 9, block - 1, block, block + 1, 3 * block + 5})
        for (std::uint32_t seed : {0u, 7u, 0xFFFFFFFFu}) {
            CRandom single, ahead;
            single.Seed(seed);
            ahead.Seed(seed);
            std::vector<int> expected, drawn;
            for (int k = 0; k < count; ++k)
                expected.push_back(single.Draw());
            {
                CDrawAhead draws(ahead);
                for (int k = 0; k < count; ++k)
                    drawn.push_back(draws.Draw());
            }
            EXPECT_EQ(drawn, expected) << count << " draws, seed " << seed;
            EXPECT_EQ(ahead.GetState(), single.GetState()) << count << " draws, seed " << seed;
        }
}

TEST(DrawAheadTest, RunsOfDrawsTakenAtOnceFollowTheSingleDraws) {
    // Run lengths that cross the end of a block at every offset.
    for (int first : {0, 1, 3, CDrawAhead::BLOCK - 2})
        for (int run : {1, 2, 3, 4, 7, 16}) {
            CRandom single, ahead;
            single.Seed(11);
            ahead.Seed(11);
            std::vector<int> expected, drawn;
            {
                CDrawAhead draws(ahead);
                for (int k = 0; k < first; ++k)
                    drawn.push_back(draws.Draw());
                // The division rounds down, so the runs cover three blocks less at most run - 1
                // draws.
                for (int r = 0; r < 3 * CDrawAhead::BLOCK / run; ++r) {
                    CDrawRun taken = draws.Take(run);
                    for (int k = 0; k < run; ++k)
                        drawn.push_back(taken.Draw());
                }
            }
            // The expected draws are made afterwards, as many as were taken, which brings both
            // generators to the same count.
            for (std::size_t k = 0; k < drawn.size(); ++k)
                expected.push_back(single.Draw());
            EXPECT_EQ(drawn, expected) << first << " single draws, runs of " << run;
            EXPECT_EQ(ahead.GetState(), single.GetState()) << first << ", " << run;
        }
}

TEST(DrawAheadTest, DrawsPutBackAreGivenOutAgain) {
    CRandom single, ahead;
    single.Seed(3);
    ahead.Seed(3);
    std::vector<int> expected, drawn;
    {
        CDrawAhead draws(ahead);
        for (int r = 0; r < 100; ++r) {
            CDrawRun run = draws.Take(8);
            // Of eight draws r % 8 + 1 are read and the rest returned: for r = 2 three are read
            // and five put back, and the next run must begin with the fourth.
            for (int k = 0; k <= r % 8; ++k)
                drawn.push_back(run.Draw());
            draws.PutBack(7 - r % 8);
        }
        // All that is ready, read up to a point that reaches past a block.
        for (int r = 0; r < 100; ++r) {
            int ready = 0;
            CDrawRun run = draws.TakeReady(ready);
            ASSERT_GE(ready, CDrawAhead::LANES);
            // The amount read varies with r and is capped by what is ready: r = 9 gives 1 + 333 %
            // 300 = 34.
            const int read = std::min(ready, 1 + r * 37 % 300);
            for (int k = 0; k < read; ++k)
                drawn.push_back(run.Draw());
            draws.PutBack(ready - read);
        }
    }
    for (std::size_t k = 0; k < drawn.size(); ++k)
        expected.push_back(single.Draw());
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(ahead.GetState(), single.GetState());
}
