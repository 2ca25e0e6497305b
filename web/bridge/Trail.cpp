// The page "Parcours": its events go to the window's controller, and the
// page shows what the controller leaves in its page.
#include <string>

#include "Bridge.h"
#include "core/Trail.h"
#include "model/TrailTab.h"

ZORBEL_EXPORT void TrailShow() {
    g_TrailTab.Reset();
}

ZORBEL_EXPORT void TrailSetMode(int stages) {
    stages ? g_TrailTab.SetStageMode() : g_TrailTab.SetMarkMode();
}

ZORBEL_EXPORT void TrailPressCell(int row, int col) {
    g_TrailTab.PressCell(row, col);
}

// A key of the field by the browser's name; 1 when the field took it.
ZORBEL_EXPORT int TrailKey(const char* name) {
    return g_TrailTab.FieldKey(PageKeyOfName(name)) ? 1 : 0;
}

// An arrow of an up-down: 0 the chosen stage's, 1 the step budget's.
ZORBEL_EXPORT void TrailUpDown(int which, int up) {
    which == 0 ? g_TrailTab.PressStageUpDown(up != 0) : g_TrailTab.PressMaxStepsUpDown(up != 0);
}

ZORBEL_EXPORT void TrailClear() {
    g_TrailTab.ClearTrail();
}

ZORBEL_EXPORT void TrailInvert() {
    g_TrailTab.Invert();
}

enum ETrailText : int { TEXT_HELP, TEXT_STAGES, TEXT_CURRENT_STAGE, TEXT_MAX_STEPS, TEXT_FIELD };

ZORBEL_EXPORT int TrailText(int what) {
    const CTrailPage& page = g_TrailTab.Page();
    switch (what) {
    case TEXT_HELP:
        return SetResult(page.HelpTrail);
    case TEXT_STAGES:
        return SetResult(page.LabelNumberStages);
    case TEXT_CURRENT_STAGE:
        return SetResult(page.EditCurrStage);
    case TEXT_MAX_STEPS:
        return SetResult(page.EditMaxSteps);
    default:
        return SetResult(page.FieldName);
    }
}

enum ETrailValue : int {
    VALUE_MARK_MODE,
    VALUE_STAGE_GROUP,
    VALUE_STAGE_UP_DOWN,
    VALUE_MAX_STEPS_UP_DOWN,
    VALUE_CURSOR_ROW,
    VALUE_CURSOR_COL,
};

ZORBEL_EXPORT int TrailValue(int what) {
    const CTrailPage& page = g_TrailTab.Page();
    switch (what) {
    case VALUE_MARK_MODE:
        return page.m_bRadioMark;
    case VALUE_STAGE_GROUP:
        return page.m_bStageGroupVisible;
    case VALUE_STAGE_UP_DOWN:
        return page.StageUpDown.m_bEnabled;
    case VALUE_MAX_STEPS_UP_DOWN:
        return page.MaxStepsUpDown.m_bEnabled;
    case VALUE_CURSOR_ROW:
        return page.m_CursorRow;
    default:
        return page.m_CursorCol;
    }
}

// The trail as drawn: bit 0 a mark, bit 1 a stage, bit 2 the selected stage.
ZORBEL_EXPORT int TrailCell(int row, int col) {
    const int stage = g_Trail.FindStage(row, col);
    return (g_Trail.IsMarked(row, col) ? 1 : 0) | (stage >= 0 ? 2 : 0) |
           (stage >= 0 && stage == g_Trail.CurrentStageIndex() ? 4 : 0);
}
