#include "model/TrailTab.h"

#include <string>
#include <vector>

#include "core/Trail.h"
#include "platform/Translation.h"

void CTrailTab::Show(CCanvas* canvas) {
    g_Trail.AttachCanvas(canvas);
    Reset();
}

void CTrailTab::Reset() {
    m_Mode = MODE_MARKS;
    m_Page.m_bRadioMark = true;
    Refresh();
}

void CTrailTab::SetMarkMode() {
    m_Mode = MODE_MARKS;
    m_Page.m_bRadioMark = true;
    Refresh();
}

void CTrailTab::SetStageMode() {
    m_Mode = MODE_STAGES;
    m_Page.m_bRadioMark = false;
    Refresh();
}

void CTrailTab::Click(int x, int y) {
    const int row = y / CTrailPage::CELL;
    if (row >= SIZE_FIELD)
        return;
    const int col = x / CTrailPage::CELL;
    if (col >= SIZE_FIELD)
        return;
    PressCell(row, col);
}

void CTrailTab::PressCell(int row, int col) {
    if (m_Mode == MODE_MARKS)
        g_Trail.ToggleMark(row, col);
    else
        g_Trail.ToggleStage(row, col);
    Refresh();
}

bool CTrailTab::FieldKey(EPageKey key) {
    if (key == EPageKey::Space) {
        PressCell(m_Page.m_CursorRow, m_Page.m_CursorCol);
        return true;
    }
    if (!IsArrow(key))
        return false;
    const CGridStep step = GridStep(key);
    m_Page.m_CursorRow = (m_Page.m_CursorRow + step.m_Row + SIZE_FIELD) % SIZE_FIELD;
    m_Page.m_CursorCol = (m_Page.m_CursorCol + step.m_Col + SIZE_FIELD) % SIZE_FIELD;
    Announce();
    return true;
}

void CTrailTab::PressStageUpDown(bool up) {
    if (!m_Page.StageUpDown.m_bEnabled || m_Page.StageUpDown.Press(up) == 0)
        return;
    up ? NextStage() : PrevStage();
}

void CTrailTab::PressMaxStepsUpDown(bool up) {
    if (!m_Page.MaxStepsUpDown.m_bEnabled || m_Page.MaxStepsUpDown.Press(up) == 0)
        return;
    up ? IncMaxSteps() : DecMaxSteps();
}

void CTrailTab::NextStage() {
    g_Trail.SelectNextStage();
    Refresh();
}

void CTrailTab::PrevStage() {
    g_Trail.SelectPreviousStage();
    Refresh();
}

void CTrailTab::IncMaxSteps() {
    g_Trail.IncreaseMaxSteps();
    Refresh();
}

void CTrailTab::DecMaxSteps() {
    g_Trail.DecreaseMaxSteps();
    Refresh();
}

void CTrailTab::ClearTrail() {
    g_Trail.ClearAll();
    Refresh();
}

void CTrailTab::Invert() {
    g_Trail.InvertAllMarks();
    Refresh();
}

void CTrailTab::Announce() {
    const int row = m_Page.m_CursorRow, col = m_Page.m_CursorCol;
    std::vector<std::string> content;
    if (g_Trail.IsMarked(row, col))
        content.emplace_back(Tr("Marke"));
    if (const int stage = g_Trail.FindStage(row, col); stage >= 0)
        content.push_back(FillPlaceholders(Tr("Etappe %1"), {std::to_string(stage + 1)}));
    if (content.empty())
        content.emplace_back(Tr("leer"));
    std::string joined;
    for (const std::string& part : content)
        joined += (joined.empty() ? "" : ", ") + part;
    m_Page.FieldName = FillPlaceholders(Tr("Parcoursfeld, Zeile %1, Spalte %2: %3"),
                                        {std::to_string(row + 1), std::to_string(col + 1), joined});
    Changed();
}

void CTrailTab::Refresh() {
    CTrailPage& page = m_Page;
    if (m_Mode == MODE_MARKS) {
        page.HelpTrail = Tr("Marken setzen oder löschen: Feld anklicken");
        page.m_bStageGroupVisible = false;
        Announce();
        return;
    }
    const CStageInfo info = g_Trail.GetStageInfo();
    page.LabelNumberStages = std::to_string(info.m_NumberOfStages);
    page.StageUpDown.m_Max = info.m_NumberOfStages;
    if (info.m_NumberOfStages > 0) {
        page.StageUpDown.m_bEnabled = true;
        page.StageUpDown.m_Min = 1;
        page.StageUpDown.m_Position = info.m_CurrentIndex + 1;
        page.EditCurrStage = std::to_string(page.StageUpDown.m_Position);
        page.MaxStepsUpDown.m_Position = info.m_MaxSteps;
        page.EditMaxSteps = std::to_string(info.m_MaxSteps);
        page.MaxStepsUpDown.m_bEnabled = true;
        page.HelpTrail =
            Tr("Setzen: Vorgängeretappe wählen, neues Etappenziel setzen. Löschen: Anklicken");
    } else {
        page.StageUpDown.m_bEnabled = false;
        page.StageUpDown.m_Min = 0;
        page.StageUpDown.m_Position = 0;
        page.EditCurrStage.clear();
        page.MaxStepsUpDown.m_Position = 0;
        page.MaxStepsUpDown.m_bEnabled = false;
        page.EditMaxSteps.clear();
        page.HelpTrail = Tr("Erstes Etappenziel anklicken");
    }
    page.m_bStageGroupVisible = true;
    Announce();
}

void CTrailTab::Changed() {
    if (m_OnChange)
        m_OnChange();
}
