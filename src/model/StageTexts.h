#pragma once
#include <string>

#include "core/StageWalk.h"

// What the pages "Test" and "Selber Ameise" show of a walk's stages beside
// "Etappe", "Schritte" and "von erlaubten": empty without a stage.
struct CStageTexts {
    std::string m_Stage;
    std::string m_StepsNow;
    std::string m_MaxSteps;
    // The steps are shown red once over a budget.
    bool m_bOverBudget = false;
};

CStageTexts StageTexts(const CStageWalk& walk);
