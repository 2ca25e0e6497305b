#include "lab/run/StudyWork.h"

std::vector<CWorkItem> ShardWork(std::size_t settings, const CSeedRange& seeds,
                                 const CShard& shard) {
    const std::size_t perSetting = seeds.Count();
    const CSlice slice = ShardSlice(settings * perSetting, shard);
    std::vector<CWorkItem> work;
    for (std::size_t i = slice.m_nBegin; i < slice.m_nEnd; ++i)
        work.push_back(
            {i / perSetting, seeds.m_nFirst + static_cast<std::int32_t>(i % perSetting)});
    return work;
}
