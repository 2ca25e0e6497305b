// The trail view: draws the trail on the canvas attached last, cell by cell.
#include <cstring>

#include "core/Trail.h"
#include "platform/Canvas.h"

namespace {
// Distance between grid lines; 32 cells span 320.
constexpr int CELL = 10;
}

// Needs a canvas, so callers test for one first. For column 3, inset 1 passes x bounds 31 and 40,
// inset 2 passes 32 and 39.
void CTrail::FillCell(int row, int col, int inset, TColor color) {
    const int x = CELL * col, y = CELL * row;
    m_pCanvas->BrushColor = color;
    m_pCanvas->FillRect(x + inset, y + inset, x + CELL - inset + 1, y + CELL - inset + 1);
}

void CTrail::FrameCell(int row, int col, TColor color) {
    const int x = CELL * col, y = CELL * row;
    m_pCanvas->BrushColor = color;
    // Two nested outlines form one thicker frame. The inner one has the same bounds as a mark
    // drawn with inset 2.
    m_pCanvas->FrameRect(x + 1, y + 1, x + 10, y + 10);
    m_pCanvas->FrameRect(x + 2, y + 2, x + 9, y + 9);
}

void CTrail::SetCanvas(CCanvas* canvas) {
    m_pCanvas = canvas;
    // Only the empty grid appears here; marks and stages need a Redraw.
    DrawGrid();
}

void CTrail::DrawGrid() {
    // The records are reset before the canvas test, so they match an empty picture even when
    // nothing is painted.
    std::memset(m_DrawnMarks, 0, sizeof m_DrawnMarks);
    std::memset(m_DrawnFrames, 0, sizeof m_DrawnFrames);
    m_RedRow = -1;
    m_RedCol = -1;
    if (!m_pCanvas)
        return;
    const int extent = CELL * SIZE_FIELD;
    m_pCanvas->BrushColor = clSilver;
    m_pCanvas->FillRect(0, 0, extent, extent);
    m_pCanvas->PenColor = clBlack;
    for (int k = 0; k <= SIZE_FIELD; ++k) {
        m_pCanvas->MoveTo(CELL * k, 0);
        m_pCanvas->LineTo(CELL * k, extent + 1);
    }
    for (int k = 0; k <= SIZE_FIELD; ++k) {
        m_pCanvas->MoveTo(0, CELL * k);
        m_pCanvas->LineTo(extent, CELL * k);
    }
}

void CTrail::DrawToggleMark(int row, int col) {
    if (m_DrawnMarks[row][col]) {
        if (m_pCanvas)
            FillCell(row, col, 1, clSilver);
        m_DrawnMarks[row][col] = 0;
        // Clearing with inset 1 wiped the frame as well, so it is drawn again in the color it had.
        if (m_DrawnFrames[row][col] == 1) {
            if (row == m_RedRow && col == m_RedCol)
                DrawCurrentStageFrame(row, col);
            else
                DrawStageFrame(row, col);
        }
    } else {
        // The mark covers only the inner outline of a frame, so the outer one stays visible and
        // nothing is redrawn.
        if (m_pCanvas)
            FillCell(row, col, 2, clBlack);
        m_DrawnMarks[row][col] = 1;
    }
}

void CTrail::DrawStageFrame(int row, int col) {
    m_DrawnFrames[row][col] = 1;
    if (m_pCanvas)
        FrameCell(row, col, clYellow);
}

void CTrail::DrawCurrentStageFrame(int row, int col) {
    m_DrawnFrames[row][col] = 1;
    // Only one cell is remembered as red. The previous one must be repainted by DrawStageFrame, or
    // it stays red on the canvas.
    m_RedRow = row;
    m_RedCol = col;
    if (m_pCanvas)
        FrameCell(row, col, clRed);
}

void CTrail::EraseStageFrame(int row, int col) {
    m_DrawnFrames[row][col] = 0;
    if (!m_pCanvas)
        return;
    FillCell(row, col, 1, clSilver);
    // The fill removed the mark too, so it is painted back.
    if (m_DrawnMarks[row][col] == 1)
        FillCell(row, col, 2, clBlack);
}

// The dot enters no record, so the next Redraw wipes it.
void CTrail::DrawAntDot(int row, int col, TColor color) {
    if (m_pCanvas)
        FillCell(row, col, 3, color);
}

void CTrail::Redraw() {
    // With the drawn marks reset, each toggle below draws its mark instead of removing it.
    DrawGrid();
    for (int row = 0; row < SIZE_FIELD; ++row)
        for (int col = 0; col < SIZE_FIELD; ++col)
            if (m_Marks[row][col] == 1)
                DrawToggleMark(row, col);
    for (const CStage& stage : m_Stages)
        DrawStageFrame(stage.m_Row, stage.m_Col);
}

void CTrail::DrawAnt(int row, int col) {
    if (m_AntTraceFresh == 1) {
        DrawAntDot(row, col, clRed);
        m_AntTraceFresh = 0;
    } else {
        // Yellow comes before red, so an ant that stayed on its cell still shows red. A walk over
        // A, B, C leaves A and B yellow and C red.
        DrawAntDot(m_PrevAntRow, m_PrevAntCol, clYellow);
        DrawAntDot(row, col, clRed);
    }
    m_PrevAntRow = row;
    m_PrevAntCol = col;
}

void CTrail::ResetAntTrace() {
    Redraw();
    m_AntTraceFresh = 1;
}
