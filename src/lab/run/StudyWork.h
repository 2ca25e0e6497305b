#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "lab/study/SeedRange.h"

// One experiment of a study: a setting (its place among the study's settings)
// and a seed.
struct CWorkItem {
    std::size_t m_nSetting = 0;
    std::int32_t m_nSeed = 0;

    bool operator==(const CWorkItem&) const = default;
};

// The shard's slice of every setting with every seed, by setting, then by
// seed; a study of seeds alone has one setting.
std::vector<CWorkItem> ShardWork(std::size_t settings, const CSeedRange& seeds,
                                 const CShard& shard);
