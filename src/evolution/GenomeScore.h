#pragma once
#include <cstdint>

#include "core/Gen.h"
#include "core/Trail.h"

// How far a genome gets on a trail it may never have seen.
struct CTrailScore {
    std::int32_t m_nStagesReached = 0;
    std::int32_t m_nStages = 0;
    std::int64_t m_nSteps = 0;
};

// Walks the genome on the trail as the fitness walk does, with a trail,
// genome and ant of its own.
CTrailScore ScoreOnTrail(const CGenDocument& genome, const CTrailDocument& trail);
