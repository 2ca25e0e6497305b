/*
 * Edits the marks and stages of the trail and keeps data, current stage index and picture in step.
 * The index is -1 exactly while there are no stages. Editing commands draw their change and mark
 * the trail as modified; selecting a stage only moves the index and the red frame. Walks move the
 * same index through GetFirstStage and GetNextStage without drawing, and TakeDocument replaces the
 * data without drawing or marking.
 */
#include "core/Trail.h"

#include <cstdint>
#include <cstring>

#include "platform/Translation.h"

CTrail::CTrail()
    : m_File(ToTranslate("Parcours-Dateien (*.trl)|*.TRL"), "trl", ToTranslate("Parcours: "), 0,
             false) {}

void CTrail::AttachCanvas(CCanvas* canvas) {
    SetCanvas(canvas);
    Redraw();
    // Redraw frames the stages in yellow, so the first one is framed again in red as the current
    // one.
    if (!m_Stages.empty()) {
        m_CurrentStageIndex = 0;
        DrawCurrentStageFrame(m_Stages[0].m_Row, m_Stages[0].m_Col);
    } else {
        m_CurrentStageIndex = -1;
    }
}

void CTrail::ClearAll() {
    // This also empties the view's record of drawn marks and frames, so later toggles start from a
    // blank picture.
    DrawGrid();
    std::memset(m_Marks, 0, sizeof m_Marks);
    m_Stages.clear();
    m_CurrentStageIndex = -1;
    MarkModified();
}

void CTrail::ToggleMark(int row, int col) {
    // The view flips its own record of the cell, so picture and data must each be toggled once to
    // stay equal.
    DrawToggleMark(row, col);
    m_Marks[row][col] ^= 1;
    MarkModified();
}

void CTrail::ToggleStage(int row, int col) {
    if (m_Stages.empty()) {
        m_Stages.push_back(CStage{row, col, 1});
        m_CurrentStageIndex = 0;
        DrawCurrentStageFrame(row, col);
        MarkModified();
        return;
    }
    const int found = FindStage(row, col);
    // This refers into m_Stages, so both branches use it before insert or erase moves the
    // elements.
    const CStage& current = m_Stages[m_CurrentStageIndex];
    if (found < 0) {
        DrawStageFrame(current.m_Row, current.m_Col);
        // The new stage follows the current one: with A, B, C and B current, adding D gives A, B,
        // D, C with D current.
        m_Stages.insert(m_Stages.begin() + m_CurrentStageIndex + 1, CStage{row, col, 1});
        ++m_CurrentStageIndex;
        DrawCurrentStageFrame(row, col);
    } else {
        // The old current frame turns yellow before the erasing, because the removed stage may be
        // that very one.
        DrawStageFrame(current.m_Row, current.m_Col);
        m_Stages.erase(m_Stages.begin() + found);
        EraseStageFrame(row, col);
        if (!m_Stages.empty()) {
            m_CurrentStageIndex = 0;
            DrawCurrentStageFrame(m_Stages[0].m_Row, m_Stages[0].m_Col);
        } else {
            m_CurrentStageIndex = -1;
        }
    }
    MarkModified();
}

void CTrail::SelectNextStage() {
    // Without stages this compares -1 with 0 - 1 and returns, so the index below is valid.
    if (m_CurrentStageIndex >= GetStageCount() - 1)
        return;
    DrawStageFrame(m_Stages[m_CurrentStageIndex].m_Row, m_Stages[m_CurrentStageIndex].m_Col);
    ++m_CurrentStageIndex;
    DrawCurrentStageFrame(m_Stages[m_CurrentStageIndex].m_Row, m_Stages[m_CurrentStageIndex].m_Col);
}

void CTrail::SelectPreviousStage() {
    if (m_CurrentStageIndex <= 0)
        return;
    DrawStageFrame(m_Stages[m_CurrentStageIndex].m_Row, m_Stages[m_CurrentStageIndex].m_Col);
    --m_CurrentStageIndex;
    DrawCurrentStageFrame(m_Stages[m_CurrentStageIndex].m_Row, m_Stages[m_CurrentStageIndex].m_Col);
}

void CTrail::IncreaseMaxSteps() {
    // A budget read from a file may sit at the 32-bit limit; it stays there.
    if (m_CurrentStageIndex < 0 || m_Stages[m_CurrentStageIndex].m_MaxSteps == INT32_MAX)
        return;
    ++m_Stages[m_CurrentStageIndex].m_MaxSteps;
    MarkModified();
}

void CTrail::DecreaseMaxSteps() {
    // Stopping at the lower limit avoids signed overflow; 0 and negative budgets are possible.
    if (m_CurrentStageIndex < 0 || m_Stages[m_CurrentStageIndex].m_MaxSteps == INT32_MIN)
        return;
    --m_Stages[m_CurrentStageIndex].m_MaxSteps;
    MarkModified();
}

void CTrail::InvertAllMarks() {
    for (int row = 0; row < SIZE_FIELD; ++row)
        for (int col = 0; col < SIZE_FIELD; ++col) {
            DrawToggleMark(row, col);
            m_Marks[row][col] ^= 1;
        }
    MarkModified();
}

CStageInfo CTrail::GetStageInfo() const {
    // The index is -1 here and must not be used for access.
    if (m_Stages.empty())
        return CStageInfo{0, 0, 0};
    return CStageInfo{m_CurrentStageIndex, m_Stages[m_CurrentStageIndex].m_MaxSteps,
                      GetStageCount()};
}

bool CTrail::GetFirstStage(CStage& stage) {
    if (m_Stages.empty())
        return false;
    m_CurrentStageIndex = 0;
    stage = m_Stages[0];
    return true;
}

bool CTrail::GetNextStage(CStage& stage) {
    // On the last stage both the index and the caller's stage stay as they are, so further calls
    // return false again.
    if (m_CurrentStageIndex >= GetStageCount() - 1)
        return false;
    ++m_CurrentStageIndex;
    stage = m_Stages[m_CurrentStageIndex];
    return true;
}

int CTrail::FindStage(int row, int col) const {
    for (int i = 0; i < GetStageCount(); ++i)
        if (m_Stages[i].m_Row == row && m_Stages[i].m_Col == col)
            return i;
    // If a loaded file names a cell twice, the first entry is the one found.
    return -1;
}

std::string CTrail::DumpStages() const {
    std::string text = "m_CurrentStageIndex = " + std::to_string(m_CurrentStageIndex) + "\n";
    for (int i = 0; i < GetStageCount(); ++i)
        text += std::to_string(i) + ": " + std::to_string(m_Stages[i].m_Row) + ", " +
                std::to_string(m_Stages[i].m_Col) + "\n";
    return text;
}

CTrailDocument CTrail::ToDocument() const {
    CTrailDocument document;
    std::memcpy(document.m_Marks, m_Marks, sizeof m_Marks);
    document.m_Stages = m_Stages;
    return document;
}

void CTrail::TakeDocument(const CTrailDocument& document) {
    std::memcpy(m_Marks, document.m_Marks, sizeof m_Marks);
    m_Stages = document.m_Stages;
    m_CurrentStageIndex = m_Stages.empty() ? -1 : 0;
}
