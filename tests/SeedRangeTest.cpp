#include <gtest/gtest.h>

#include "lab/study/SeedRange.h"

TEST(SeedRangeTest, ShardsAreContiguousBlocksThatCoverEveryItemOnce) {
    for (std::size_t items = 0; items <= 40; ++items)
        for (std::int32_t count = 1; count <= 12; ++count) {
            std::size_t next = 0;
            for (std::int32_t index = 1; index <= count; ++index) {
                const CSlice slice = ShardSlice(items, CShard{index, count});
                ASSERT_EQ(slice.m_nBegin, next)
                    << items << " items, shard " << index << "/" << count;
                const std::size_t size = slice.m_nEnd - slice.m_nBegin;
                EXPECT_TRUE(size == items / count || size == items / count + 1);
                next = slice.m_nEnd;
            }
            EXPECT_EQ(next, items);
        }
}

TEST(SeedRangeTest, ReadsRangesAndShardsOnlyInTheirPlainForm) {
    EXPECT_EQ(ParseSeedRange("0-9999"), (CSeedRange{0, 9999}));
    EXPECT_EQ(ParseSeedRange("42"), (CSeedRange{42, 42}));
    EXPECT_EQ(ParseShard("2/3"), (CShard{2, 3}));
    for (const char* bad : {"", "5-4", "1-10000", "-3", "1-", " 1-2", "1-+2", "0x1-2"})
        EXPECT_FALSE(ParseSeedRange(bad)) << bad;
    for (const char* bad : {"0/3", "4/3", "1", "1/", "/3", "1/-3"})
        EXPECT_FALSE(ParseShard(bad)) << bad;
    EXPECT_EQ(SeedName(7), "0007");
}
