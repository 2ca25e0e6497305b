#include <gtest/gtest.h>

#include "lab/run/StudyWork.h"

TEST(StudyWorkTest, ShardsSliceEverySettingWithEverySeed) {
    const CSeedRange seeds{3, 5};
    std::vector<CWorkItem> all;
    for (std::int32_t k = 1; k <= 4; ++k) {
        const std::vector<CWorkItem> shard = ShardWork(2, seeds, CShard{k, 4});
        all.insert(all.end(), shard.begin(), shard.end());
    }
    EXPECT_EQ(all, (std::vector<CWorkItem>{{0, 3}, {0, 4}, {0, 5}, {1, 3}, {1, 4}, {1, 5}}));
    EXPECT_EQ(ShardWork(2, seeds, CShard{2, 4}), (std::vector<CWorkItem>{{0, 4}, {0, 5}}));
    EXPECT_EQ(ShardWork(1, seeds, CShard{1, 1}), (std::vector<CWorkItem>{{0, 3}, {0, 4}, {0, 5}}));
}
