#include "ui/widgets/CursorFrame.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QWidget>

namespace {
const char* const CURSOR_CELL = "zorbelCursorCell";

QAccessibleInterface* CursorCell(const QString&, QObject* object) {
    if (!object->isWidgetType() || !object->property(CURSOR_CELL).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Cell);
}
} // namespace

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

void PresentAsCursorCell(QWidget* widget) {
    // Once per process, before a screen reader first asks for such a widget.
    [[maybe_unused]] static const bool s_bInstalled =
        (QAccessible::installFactory(CursorCell), true);
    widget->setProperty(CURSOR_CELL, true);
}
