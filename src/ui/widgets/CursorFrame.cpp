#include "ui/widgets/CursorFrame.h"

#include <QPainter>
#include <QWidget>

void PaintCursorFrame(QWidget* widget, const QRect& cell) {
    if (!widget->hasFocus() || !widget->window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter painter(widget);
    // Blue is in no trail and no rule, so the frame never hides among them.
    painter.setPen(QPen(Qt::blue, 2));
    painter.drawRect(cell);
}

void ShowCursorFrame(QWidget* widget) {
    widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    widget->update();
}
