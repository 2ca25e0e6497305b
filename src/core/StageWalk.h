#pragma once
#include <cstdint>

#include "core/Trail.h"

// The stage bookkeeping of a walk the user watches or steers. Unlike the
// fitness walk it does not end when a budget is used up; it only remembers
// that it happened, until the walk starts over.
struct CStageWalk {
    std::uint8_t m_bHasStage = 0;
    std::int32_t m_nStageNumber = 0;
    CStage m_Stage{0, 0, 0};
    std::int32_t m_nStepsNow = 0;
    std::uint8_t m_bOverBudget = 0;
    // Stages reached within their budgets before the first one was exceeded:
    // what the fitness walk counts.
    std::int32_t m_nReached = 0;

    // Back to the trail's first stage. Without stages the stage fields keep
    // their values and mean nothing.
    void Start(CTrail& trail);
    // Counts one step that ended on (row, col) and moves on when it reached the
    // current target. True when that target was the last stage's.
    bool CountStep(CTrail& trail, int row, int col);
};
