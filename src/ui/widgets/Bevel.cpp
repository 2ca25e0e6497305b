#include "ui/widgets/Bevel.h"

#include <QPainter>

TBevel::TBevel(QWidget* parent, int x, int y, int width, int height) : QWidget(parent) {
    setGeometry(x, y, width, height);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int right = width() - 1, bottom = height() - 1;
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
}
