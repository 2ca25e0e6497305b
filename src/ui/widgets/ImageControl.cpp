#include "ui/widgets/ImageControl.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent, int x, int y, int width, int height)
    : QWidget(parent), m_Canvas(width, height, clWhite) {
    setGeometry(x, y, width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_Canvas.SetChangeHandler([this] { update(); });
}

TImage::~TImage() {
    if (m_pShown != &m_Canvas)
        m_pShown->SetChangeHandler(nullptr);
}

void TImage::ShowCanvas(CCanvas& canvas) {
    if (m_pShown != &m_Canvas)
        m_pShown->SetChangeHandler(nullptr);
    m_pShown = &canvas;
    m_pShown->SetChangeHandler([this] { update(); });
    update();
}

void TImage::paintEvent(QPaintEvent* event) {
    // TColor is 0x00RRGGBB, which RGB32 reads with an implied opaque alpha.
    const CCanvas& canvas = *m_pShown;
    const QImage picture(reinterpret_cast<const uchar*>(canvas.Pixels().data()), canvas.Width(),
                         canvas.Height(), canvas.Width() * 4, QImage::Format_RGB32);
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), picture, event->rect());
}

void TImage::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    m_bLeftPressed = event->button() == Qt::LeftButton;
    emit MouseDown(at.x(), at.y());
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_bLeftPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_bLeftPressed = false;
    if (click)
        emit Click();
}
