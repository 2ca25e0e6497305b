#pragma once
#include "ui/widgets/ImageControl.h"

// The trail's image with a cell cursor for the keyboard: the arrow keys move it,
// wrapping round as the torus does, and Space presses its cell as the mouse does.
class TTrailField : public TImage {
    Q_OBJECT
public:
    TTrailField(QWidget* parent, int x, int y, int cells, int cellSize);

    int CursorRow() const { return m_Row; }
    int CursorCol() const { return m_Col; }

signals:
    void CursorMoved();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nCells;
    int m_CellSize;
    int m_Row = 0;
    int m_Col = 0;
};
