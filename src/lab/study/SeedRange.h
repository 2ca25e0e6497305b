#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The seeds of a sweep, first to last inclusive.
struct CSeedRange {
    std::int32_t m_nFirst = 0;
    std::int32_t m_nLast = 0;

    std::size_t Count() const { return static_cast<std::size_t>(m_nLast - m_nFirst) + 1; }
    bool operator==(const CSeedRange&) const = default;
};

// "A-B" with 0 <= A <= B <= the largest seed, or a single seed "A".
std::optional<CSeedRange> ParseSeedRange(std::string_view text);

// The K-th of M slices of a sweep's work, K from 1.
struct CShard {
    std::int32_t m_nIndex = 1;
    std::int32_t m_nCount = 1;

    bool operator==(const CShard&) const = default;
};

// "K/M" with 1 <= K <= M.
std::optional<CShard> ParseShard(std::string_view text);

// A shard's items among all, [m_nBegin, m_nEnd): contiguous blocks in order
// whose sizes differ by at most one, the larger ones last. A work list of
// any kind (seeds now, settings times seeds later) is sliced alike.
struct CSlice {
    std::size_t m_nBegin = 0;
    std::size_t m_nEnd = 0;
};
CSlice ShardSlice(std::size_t items, const CShard& shard);

// Seeds as the directories and tables show them: "0042".
std::string SeedName(std::int32_t seed);
