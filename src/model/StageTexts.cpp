#include "model/StageTexts.h"

CStageTexts StageTexts(const CStageWalk& walk) {
    if (!walk.m_bHasStage)
        return {};
    return {std::to_string(walk.m_nStageNumber), std::to_string(walk.m_nStepsNow),
            std::to_string(walk.m_Stage.m_MaxSteps), walk.m_bOverBudget != 0};
}
