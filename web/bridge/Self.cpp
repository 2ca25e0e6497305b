// The page "Selber Ameise": its events go to the window's controller, and
// the page shows what the controller leaves in its page.
#include "Bridge.h"
#include "model/SelfTab.h"
#include "model/TurnNames.h"

ZORBEL_EXPORT void SelfShow() {
    g_Self.Reset();
}

// 0 straight on, 1 left, 2 back, 3 right.
ZORBEL_EXPORT void SelfMove(int turn) {
    g_Self.Move(turn & 3);
}

// An arrow key by the browser's name; 1 when it steered.
ZORBEL_EXPORT int SelfKey(const char* name) {
    return g_Self.Key(PageKeyOfName(name)) ? 1 : 0;
}

enum ESelfValue : int { VALUE_HEADING, VALUE_VIEW, VALUE_OVER_BUDGET };

ZORBEL_EXPORT int SelfValue(int what) {
    const CSelfPage& page = g_Self.Page();
    switch (what) {
    case VALUE_HEADING:
        return page.m_Heading;
    case VALUE_VIEW:
        return page.m_View;
    default:
        return page.m_Stage.m_bOverBudget;
    }
}

// 0: the stage's number, 1: the steps towards it, 2: its budget; empty without stages.
ZORBEL_EXPORT int SelfText(int what) {
    const CStageTexts& stage = g_Self.Page().m_Stage;
    return SetResult(what == 0 ? stage.m_Stage : what == 1 ? stage.m_StepsNow : stage.m_MaxSteps);
}

// A turn's button: "nach links", as the Test page words the turn.
ZORBEL_EXPORT int SelfTurnText(int turn) {
    return SetResult(MoveName(turn & 3));
}
