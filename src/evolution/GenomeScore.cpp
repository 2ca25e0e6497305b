#include "evolution/GenomeScore.h"

#include "core/Trail.h"
#include "evolution/FitnessWalk.h"

CTrailScore ScoreOnTrail(const CGenDocument& genome, const CTrailDocument& trail) {
    g_Trail.TakeDocument(trail);
    g_Gen.TakeDocument(genome);
    std::uint8_t bytes[MAX_STATES * ANT_VIEWS];
    g_Gen.ToBytes(genome.m_NoOfStates, bytes);
    CTrailScore score;
    score.m_nStages = g_Trail.GetStageCount();
    score.m_nStagesReached =
        LiteralFitnessWalk(bytes, genome.m_NoOfStates * ANT_VIEWS, score.m_nSteps);
    return score;
}
