#pragma once
#include <QRect>

class QWidget;

// The keyboard cursor of a grid, drawn over `widget` only while it has the focus.
void PaintCursorFrame(QWidget* widget, const QRect& cell);
