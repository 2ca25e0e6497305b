#pragma once
#include <string>

#include "model/UpDown.h"

// The page "Parcours" as its controller leaves it: what the window and the
// web page show. The eight controls of the stage group are visible together.
struct CTrailPage {
    // A cell of the window's field in pixels, its grid line included.
    static constexpr int CELL = 10;

    // RadioMark ticked; RadioStage shows the opposite.
    bool m_bRadioMark = true;
    std::string HelpTrail;
    bool m_bStageGroupVisible = false;
    std::string LabelNumberStages = "0";
    CUpDown StageUpDown;
    std::string EditCurrStage = "0";
    CUpDown MaxStepsUpDown{0, 99, 0, false};
    std::string EditMaxSteps = "0";
    // The field's cell cursor for the keyboard and what a screen reader says of it.
    int m_CursorRow = 0;
    int m_CursorCol = 0;
    std::string FieldName;
};
