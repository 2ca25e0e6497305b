#pragma once
#include <functional>

#include "model/PageKeys.h"
#include "ui/widgets/ImageControl.h"

// The trail's image with a cell cursor for the keyboard. Its keys go to the
// page's controller, which moves the cursor and presses cells; the field
// shows the cursor where the controller puts it.
class TTrailField : public TImage {
    Q_OBJECT
public:
    TTrailField(QWidget* parent, int x, int y, int cells, int cellSize);

    int CursorRow() const { return m_Row; }
    int CursorCol() const { return m_Col; }
    void SetCursor(int row, int col);
    // Takes a key, or leaves it with false.
    void SetKeyHandler(std::function<bool(EPageKey)> handler) { m_OnKey = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_CellSize;
    int m_Row = 0;
    int m_Col = 0;
    std::function<bool(EPageKey)> m_OnKey;
};
