#pragma once
#include <QWidget>

#include "platform/Canvas.h"

// An image control whose picture persists: it shows its canvas's pixels and
// repaints whenever something is drawn on the canvas.
class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(QWidget* parent, int x, int y, int width, int height);

    CCanvas& Canvas() { return m_Canvas; }
    const CCanvas& Canvas() const { return m_Canvas; }

signals:
    // Any button; the position in image pixels.
    void MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CCanvas m_Canvas;
};
