#pragma once
#include <QWidget>

#include "platform/Canvas.h"

// An image control whose picture persists: it shows its canvas's pixels and
// repaints whenever something is drawn on the canvas.
class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(QWidget* parent, int x, int y, int width, int height);
    ~TImage() override;

    // The surface shown: its own, or one that lives elsewhere (ShowCanvas).
    CCanvas& Canvas() { return *m_pShown; }
    const CCanvas& Canvas() const { return *m_pShown; }
    // Shows a surface the model owns, such as the experiment's graphs; it must
    // outlive the image.
    void ShowCanvas(CCanvas& canvas);

signals:
    // Any button; the position in image pixels.
    void MouseDown(int x, int y);
    // The left button pressed and released inside the image.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CCanvas m_Canvas;
    CCanvas* m_pShown = &m_Canvas;
    bool m_bLeftPressed = false;
};
