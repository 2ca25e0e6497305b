#include "ui/TrailField.h"

#include <QKeyEvent>

#include "ui/widgets/CursorFrame.h"
#include "ui/widgets/PageKey.h"

TTrailField::TTrailField(QWidget* parent, int x, int y, int cells, int cellSize)
    : TImage(parent, x, y, cells * cellSize + 1, cells * cellSize + 1), m_CellSize(cellSize) {
    // Tab brings the focus, a click does not: the mouse works as it always did.
    setFocusPolicy(Qt::TabFocus);
    PresentAsCursorCell(this);
}

void TTrailField::SetCursor(int row, int col) {
    if (row == m_Row && col == m_Col)
        return;
    m_Row = row;
    m_Col = col;
    update();
}

void TTrailField::keyPressEvent(QKeyEvent* event) {
    if (m_OnKey && m_OnKey(PageKeyOf(event->key())))
        ShowCursorFrame(this);
    else
        TImage::keyPressEvent(event);
}

void TTrailField::paintEvent(QPaintEvent* event) {
    TImage::paintEvent(event);
    PaintCursorFrame(this,
                     QRect(m_Col * m_CellSize, m_Row * m_CellSize, m_CellSize + 1, m_CellSize + 1));
}
