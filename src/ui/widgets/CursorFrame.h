#pragma once
#include <QRect>

class QWidget;

// The keyboard cursor of a grid. Like Qt's focus rectangles it shows only
// while `widget` has the focus and the keyboard has been used in its window
// since the last click, so the mouse sees the window as it always was.
void PaintCursorFrame(QWidget* widget, const QRect& cell);
// The keyboard moved the cursor: show it.
void ShowCursorFrame(QWidget* widget);
// A screen reader meets `widget` as the cell under its cursor, which the
// widget's name describes.
void PresentAsCursorCell(QWidget* widget);
