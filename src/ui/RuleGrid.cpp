/*
 * Turns key presses into cursor moves and signals; it changes no rule itself. Cells count from 1,
 * row by row, so AddCell must be called in that order. m_nRows and m_nColumns limit the moves,
 * while m_Cells only tells where to paint the frame. Until SetRows is called there are no rows,
 * and arrow keys are passed on.
 */
#include "ui/RuleGrid.h"

#include <QKeyEvent>
#include <algorithm>

#include "ui/widgets/ArrowKeys.h"
#include "ui/widgets/CursorFrame.h"

namespace {
// The frame lies in the gap round a cell, where no picture or number covers it.
constexpr int FRAME_GAP = 3;
} // namespace

TRuleGrid::TRuleGrid(QWidget* parent, int columns) : QFrame(parent), m_nColumns(columns) {
    // Tab brings the focus, a click does not: the mouse works as it always did.
    setFocusPolicy(Qt::TabFocus);
    PresentAsCursorCell(this);
}

void TRuleGrid::AddCell(const QRect& cell) {
    m_Cells.push_back(cell.adjusted(-FRAME_GAP, -FRAME_GAP, FRAME_GAP, FRAME_GAP));
}

void TRuleGrid::SetRows(int rows) {
    m_nRows = rows;
    const int row = (m_Cursor - 1) / m_nColumns, col = (m_Cursor - 1) % m_nColumns;
    // With 8 columns, cursor 20 is row 2, column 3; after SetRows(2) it moves to row 1, same
    // column, cursor 12. With no rows left it goes to row 0.
    if (row >= rows)
        MoveTo(std::max(rows - 1, 0), col);
}

void TRuleGrid::keyPressEvent(QKeyEvent* event) {
    ShowCursorFrame(this);
    const int row = (m_Cursor - 1) / m_nColumns, col = (m_Cursor - 1) % m_nColumns;
    if (const std::optional<QPoint> step = ArrowStep(event->key())) {
        const int newRow = row + step->y(), newCol = col + step->x();
        if (newRow < 0 || newRow >= m_nRows || newCol < 0 || newCol >= m_nColumns) {
            // An ignored key event goes on to the parent widget; this also holds for steps past
            // the first or last column.
            event->ignore();
            return;
        }
        MoveTo(newRow, newCol);
    } else if (event->key() == Qt::Key_Space) {
        emit Turn(m_Cursor);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit NextState(m_Cursor);
    } else {
        QFrame::keyPressEvent(event);
    }
}

void TRuleGrid::MoveTo(int row, int col) {
    m_Cursor = row * m_nColumns + col + 1;
    update();
    emit CursorMoved(m_Cursor);
}

void TRuleGrid::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    // The cursor starts at 1 even before a cell has been added.
    if (m_Cursor <= int(m_Cells.size()))
        PaintCursorFrame(this, m_Cells[m_Cursor - 1]);
}
