// The walks the user watches ("Test", one rule per step) or steers ("Selber
// Ameise", one turn per step), over the page's trail and genome.
#include "Bridge.h"
#include "core/Ant.h"
#include "core/Gen.h"
#include "core/StageWalk.h"
#include "core/Trail.h"

namespace {
CStageWalk g_Walk;
} // namespace

ZORBEL_EXPORT void ResetWalk() {
    g_Ant.Init();
    g_Gen.ClearUsedFlags();
    g_Walk.Start(g_Trail);
}

// One step the user chose: 0 straight on, 1 left, 2 back, 3 right.
ZORBEL_EXPORT void TurnWalk(int turn) {
    g_Ant.TurnAndMove(turn & 3);
    // The walk has no end: past the last target the moves only go on counting.
    g_Walk.CountStep(g_Trail, g_Ant.m_Row, g_Ant.m_Col);
}

enum EWalkInfo : int {
    WALK_ROW,
    WALK_COL,
    WALK_HEADING,
    WALK_STATE,
    WALK_VIEW,
    WALK_NEXT_TURN,
    WALK_NEXT_STATE,
    WALK_HAS_STAGE,
    WALK_STAGE_NUMBER,
    WALK_STEPS_NOW,
    WALK_MAX_STEPS,
    WALK_OVER_BUDGET,
    WALK_REACHED,
};

// What the page shows of the walk; the next step's rule is the one for the
// ant's state and view now.
ZORBEL_EXPORT int WalkInfo(int what) {
    const int view = g_Ant.GetView(g_Trail);
    switch (what) {
    case WALK_ROW:
        return g_Ant.m_Row;
    case WALK_COL:
        return g_Ant.m_Col;
    case WALK_HEADING:
        return g_Ant.m_Heading;
    case WALK_STATE:
        return g_Ant.m_State;
    case WALK_VIEW:
        return view;
    case WALK_NEXT_TURN:
        return g_Gen.Rule(g_Ant.m_State, view).m_Turn;
    case WALK_NEXT_STATE:
        return g_Gen.Rule(g_Ant.m_State, view).m_NextState;
    case WALK_HAS_STAGE:
        return g_Walk.m_bHasStage;
    case WALK_STAGE_NUMBER:
        return g_Walk.m_nStageNumber;
    case WALK_STEPS_NOW:
        return g_Walk.m_nStepsNow;
    case WALK_MAX_STEPS:
        return g_Walk.m_Stage.m_MaxSteps;
    case WALK_OVER_BUDGET:
        return g_Walk.m_bOverBudget;
    default:
        return g_Walk.m_nReached;
    }
}
