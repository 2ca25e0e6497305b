/*
 * Scores one genome on one trail by loading copies of both documents and running the literal walk
 * on them, so neither argument changes.
 */
#include "evolution/GenomeScore.h"

#include "core/Trail.h"
#include "evolution/FitnessWalk.h"

CTrailScore ScoreOnTrail(const CGenDocument& genome, const CTrailDocument& trail) {
    CTrail walked;
    walked.TakeDocument(trail);
    CGen packer;
    packer.TakeDocument(genome);
    // Sized for the largest genome; only the first m_NoOfStates * ANT_VIEWS bytes are walked.
    std::uint8_t bytes[MAX_STATES * ANT_VIEWS];
    packer.ToBytes(genome.m_NoOfStates, bytes);
    CTrailScore score;
    score.m_nStages = walked.GetStageCount();
    CWalkEnd end;
    score.m_nStagesReached = LiteralFitnessWalk(walked, bytes, genome.m_NoOfStates * ANT_VIEWS,
                                                false, score.m_nSteps, end);
    return score;
}
