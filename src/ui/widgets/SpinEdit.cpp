#include "ui/widgets/SpinEdit.h"

#include <QLineEdit>

TSpinEdit::TSpinEdit(QWidget* parent, int x, int y, int width, int height, int min, int max)
    : QSpinBox(parent) {
    setGeometry(x, y, width, height);
    setRange(min, max);
    lineEdit()->setReadOnly(true);
    lineEdit()->setCursor(Qt::ForbiddenCursor);
}
