#include "lab/study/SeedRange.h"

#include <cstdio>

#include "evolution/Parameter.h"
#include "lab/study/DecimalDigits.h"

std::optional<CSeedRange> ParseSeedRange(std::string_view text) {
    CSeedRange range;
    const std::size_t dash = text.find('-');
    if (!ParseDigits(text.substr(0, dash), range.m_nFirst))
        return std::nullopt;
    range.m_nLast = range.m_nFirst;
    if (dash != std::string_view::npos && !ParseDigits(text.substr(dash + 1), range.m_nLast))
        return std::nullopt;
    if (range.m_nFirst > range.m_nLast || range.m_nLast > MAX_SEED)
        return std::nullopt;
    return range;
}

std::optional<CShard> ParseShard(std::string_view text) {
    CShard shard;
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos || !ParseDigits(text.substr(0, slash), shard.m_nIndex) ||
        !ParseDigits(text.substr(slash + 1), shard.m_nCount))
        return std::nullopt;
    if (shard.m_nIndex < 1 || shard.m_nIndex > shard.m_nCount)
        return std::nullopt;
    return shard;
}

CSlice ShardSlice(std::size_t items, const CShard& shard) {
    const auto bound = [&](std::int32_t k) {
        return items * static_cast<std::size_t>(k) / static_cast<std::size_t>(shard.m_nCount);
    };
    return CSlice{bound(shard.m_nIndex - 1), bound(shard.m_nIndex)};
}

std::string SeedName(std::int32_t seed) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", static_cast<int>(seed));
    return text;
}
