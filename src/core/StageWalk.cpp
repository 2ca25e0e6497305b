/*
 * Follows a walk through the trail's stages: Start comes first, then CountStep once per step. Both
 * move the trail's own current stage index.
 */
#include "core/StageWalk.h"

void CStageWalk::Start(CTrail& trail) {
    m_bOverBudget = 0;
    m_nReached = 0;
    m_bHasStage = trail.GetFirstStage(m_Stage) ? 1 : 0;
    if (m_bHasStage) {
        m_nStageNumber = 1;
        m_nStepsNow = 0;
    }
}

bool CStageWalk::CountStep(CTrail& trail, int row, int col) {
    if (!m_bHasStage)
        return false;
    ++m_nStepsNow;
    // The arriving step counts too: with a budget of 5, arrival on step 5 is in time.
    if (m_nStepsNow > m_Stage.m_MaxSteps)
        m_bOverBudget = 1;
    if (row != m_Stage.m_Row || col != m_Stage.m_Col)
        return false;
    // The last target counts once, however often the walk comes back to it.
    if (!m_bOverBudget && m_nReached < m_nStageNumber)
        ++m_nReached;
    if (!trail.GetNextStage(m_Stage))
        return true;
    m_nStepsNow = 0;
    ++m_nStageNumber;
    return false;
}
