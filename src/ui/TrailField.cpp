#include "ui/TrailField.h"

#include <QKeyEvent>

#include "ui/widgets/ArrowKeys.h"
#include "ui/widgets/CursorFrame.h"

TTrailField::TTrailField(QWidget* parent, int x, int y, int cells, int cellSize)
    : TImage(parent, x, y, cells * cellSize + 1, cells * cellSize + 1), m_nCells(cells),
      m_CellSize(cellSize) {
    // Tab brings the focus, a click does not: the mouse works as it always did.
    setFocusPolicy(Qt::TabFocus);
    PresentAsCursorCell(this);
}

void TTrailField::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<QPoint> step = ArrowStep(event->key())) {
        m_Row = (m_Row + step->y() + m_nCells) % m_nCells;
        m_Col = (m_Col + step->x() + m_nCells) % m_nCells;
        ShowCursorFrame(this);
        emit CursorMoved();
    } else if (event->key() == Qt::Key_Space) {
        ShowCursorFrame(this);
        // The cell's centre, as a click there would give it.
        emit MouseDown(m_Col * m_CellSize + m_CellSize / 2, m_Row * m_CellSize + m_CellSize / 2);
    } else {
        TImage::keyPressEvent(event);
    }
}

void TTrailField::paintEvent(QPaintEvent* event) {
    TImage::paintEvent(event);
    PaintCursorFrame(this,
                     QRect(m_Col * m_CellSize, m_Row * m_CellSize, m_CellSize + 1, m_CellSize + 1));
}
