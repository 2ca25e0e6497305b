#include "ui/widgets/SpinEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

TSpinEdit::TSpinEdit(QWidget* parent, int x, int y, int width, int height, int min, int max)
    : QSpinBox(parent) {
    setGeometry(x, y, width, height);
    setRange(min, max);
    lineEdit()->setReadOnly(true);
    lineEdit()->setCursor(Qt::ForbiddenCursor);
    // A wheel passing over the field must not take the focus, and with it the number.
    setFocusPolicy(Qt::StrongFocus);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void TSpinEdit::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QSpinBox::wheelEvent(event);
}
