/*
 * Draws the program's pictures onto a CCanvas. The title is composed with QPainter in a QImage, to
 * get gradients and smooth edges, and CopyImage then transfers it. The view and arrow pictures are
 * painted straight onto the canvas by setting BrushColor and filling rectangles. They leave
 * BrushColor changed, so code that draws afterwards has to set its own.
 */
#include "ui/Pictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Translated.h"

namespace {
// Copies a picture onto the canvas, one run of equal pixels at a time.
void CopyImage(const QImage& image, CCanvas& canvas) {
    // In this format each pixel is one 32-bit QRgb, which the cast of the scan line below relies
    // on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        int start = 0;
        // x runs one past the last pixel to close the final run. For a line AABBB, x = 2 fills 0
        // to 2 and x = 5 fills 2 to 5. The width test comes first, so line[5] is not read.
        for (int x = 1; x <= rgb.width(); ++x) {
            if (x < rgb.width() && line[x] == line[start])
                continue;
            // The mask drops the alpha byte and leaves the three colour bytes.
            canvas.BrushColor = line[start] & 0xFFFFFF;
            canvas.FillRect(start, y, x, y + 1);
            start = x;
        }
    }
}

void DrawCircuitBoard(QPainter& p, int width, int height) {
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(16, 40, 72));
    sky.setColorAt(1, QColor(4, 12, 28));
    p.fillRect(0, 0, width, height, sky);
    p.setPen(QPen(QColor(40, 110, 70), 2));
    for (int k = 0; k < 14; ++k) {
        // The remainder keeps x between 20 and 199 while spreading the bends: k = 3 gives 20 + 141
        // = 161, and k = 4 gives 20 + 188 % 180 = 28.
        const int y = 30 + 29 * k, x = 20 + (k * 47) % 180;
        p.drawLine(0, y, x, y);
        p.drawLine(x, y, x + 18, y - 18);
        p.drawLine(x + 18, y - 18, x + 60, y - 18);
        p.drawEllipse(QPoint(x + 63, y - 18), 3, 3);
    }
}

void DrawChip(QPainter& p, const QRectF& body) {
    p.setPen(QPen(QColor(200, 200, 200), 3));
    for (int k = 0; k < 8; ++k) {
        // Eight pins have seven gaps between them. For the title's chip, 96 wide from x = 372,
        // they run from 382 to 458.
        const qreal x = body.left() + 10 + k * (body.width() - 20) / 7;
        p.drawLine(QPointF(x, body.top() - 8), QPointF(x, body.top()));
        p.drawLine(QPointF(x, body.bottom()), QPointF(x, body.bottom() + 8));
    }
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(34, 34, 38));
    p.drawRoundedRect(body, 4, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(230, 200, 60));
    p.setFont(ArialFont(13, true));
    p.drawText(body, Qt::AlignCenter, QStringLiteral("ZB-2\nNEURO"));
    p.setBrush(QColor(70, 70, 76));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(body.left() + 10, body.top() + 10), 3, 3);
}

void DrawLeg(QPainter& p, QPointF hip, QPointF knee, QPointF foot) {
    // One path for both segments lets the pen's round join shape the knee.
    QPainterPath leg(hip);
    leg.lineTo(knee);
    leg.lineTo(foot);
    p.drawPath(leg);
}

void DrawAnt(QPainter& p) {
    const QColor red(210, 24, 20), dark(120, 8, 8);
    p.setPen(QPen(dark, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath also fills with the current brush, so without this the area between hip, knee and
    // foot would be coloured in.
    p.setBrush(Qt::NoBrush);
    // Hind and middle legs stand on the ground; the front legs hold the chip up.
    DrawLeg(p, {300, 300}, {250, 330}, {235, 385});
    DrawLeg(p, {310, 305}, {300, 350}, {285, 392});
    DrawLeg(p, {340, 295}, {330, 345}, {350, 392});
    DrawLeg(p, {350, 300}, {385, 340}, {400, 390});
    // The front feet end at y 190 and 200, just below the chip's body, which DrawTitlePicture lets
    // reach down to 120 + 64 = 184.
    DrawLeg(p, {368, 270}, {392, 230}, {400, 190});
    DrawLeg(p, {378, 278}, {420, 250}, {430, 200});
    // Antennae.
    p.setPen(QPen(dark, 3, Qt::SolidLine, Qt::RoundCap));
    DrawLeg(p, {420, 222}, {440, 180}, {470, 170});
    DrawLeg(p, {428, 228}, {462, 206}, {488, 214});
    // Abdomen, thorax, head.
    QRadialGradient shine(QPointF(250, 270), 90);
    // The gradient's centre lies above the middle of the abdomen, so the highlight appears on its
    // upper side.
    shine.setColorAt(0, QColor(255, 90, 70));
    shine.setColorAt(1, red);
    p.setPen(QPen(dark, 2));
    p.setBrush(shine);
    p.drawEllipse(QPointF(255, 290), 62, 44);
    p.setBrush(red);
    p.drawEllipse(QPointF(345, 282), 32, 22);
    p.drawEllipse(QPointF(412, 248), 28, 24);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(422, 240), 7, 7);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(424, 240), 3, 3);
    // Mandibles.
    p.setPen(QPen(dark, 3, Qt::SolidLine, Qt::RoundCap));
    DrawLeg(p, {432, 260}, {446, 262}, {450, 252});
}

void DrawWelcome(QPainter& p, int width) {
    p.setPen(QColor(255, 236, 120));
    p.setFont(ArialFont(40, true));
    // The 120 pixels left free on the right keep the text clear of the splash buttons: on the
    // canvas of 633 it ends at 513, and they start at 520.
    p.drawText(QRect(0, 18, width - 120, 60), Qt::AlignCenter, TrQ("Willkommen bei Zorbel!"));
    p.setPen(QColor(200, 220, 255));
    p.setFont(ArialFont(18));
    p.drawText(QRect(0, 76, width - 120, 30), Qt::AlignCenter,
               TrQ("Das Labor für künstliche Ameisen"));
}

// True where an arrow pointing along u lies: u from the tail (0) to the tip
// (size), v across from the middle line.
bool InArrow(double u, double v, double size) {
    // For size 100 the shaft runs from 18 to 52 and reaches 11 to either side. The head starts 32
    // wide to either side and narrows to nothing at 84; at u = 68 it is 32 * 16 / 32 = 16.
    const double tail = 0.18 * size, neck = 0.52 * size, tip = 0.84 * size;
    if (u >= tail && u < neck)
        return std::abs(v) <= 0.11 * size;
    if (u >= neck && u < tip)
        return std::abs(v) <= 0.32 * size * (tip - u) / (tip - neck);
    return false;
}
} // namespace

void DrawTitlePicture(CCanvas& canvas) {
    QImage picture(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The background goes first: a new QImage has undefined pixels, and this fills all of them.
    DrawCircuitBoard(p, canvas.Width(), canvas.Height());
    DrawChip(p, QRectF(372, 120, 96, 64));
    DrawAnt(p);
    DrawWelcome(p, canvas.Width());
    // Painting has to be finished before the image is read.
    p.end();
    CopyImage(picture, canvas);
}

void DrawViewPicture(CCanvas& canvas, int view, TColor freeColor) {
    DrawPlainGray(canvas);
    const int cell = canvas.Height();
    // A cell 24 high gets an inset of 2, so the middle one is filled from x = 26 to 46. Below a
    // height of 10 the division gives 0, and the minimum of 1 keeps neighbours apart.
    const int inset = std::max(1, cell / 10);
    const int bits[3] = {4, 2, 1};
    for (int k = 0; k < 3; ++k) {
        const int x = k * cell;
        // View 5 is 4 + 1: the outer cells turn black and the middle one takes freeColor.
        canvas.BrushColor = (view & bits[k]) ? clBlack : freeColor;
        canvas.FillRect(x + inset, inset, x + cell - inset, cell - inset);
        canvas.BrushColor = clBlack;
        canvas.FrameRect(x + inset, inset, x + cell - inset, cell - inset);
    }
}

void DrawArrowPicture(CCanvas& canvas, int heading, TColor arrow, TColor ground) {
    canvas.BrushColor = ground;
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    // The width serves for both directions, so the canvas is expected to be square.
    const int size = canvas.Width();
    const double middle = (size - 1) / 2.0;
    canvas.BrushColor = arrow;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Turn the pixel into the frame of an arrow pointing east.
            const double u[4] = {double(x), double(size - 1 - y), double(size - 1 - x), double(y)};
            const double v[4] = {y - middle, x - middle, y - middle, x - middle};
            // The mask wraps the heading, so 4 counts as 0. Adding 0.5 measures u at the pixel's
            // centre; v is already measured from the middle line. For heading 1, u grows from the
            // bottom row upwards, so the tip is at the top.
            if (InArrow(u[heading & 3] + 0.5, v[heading & 3], size))
                canvas.FillRect(x, y, x + 1, y + 1);
        }
}

void DrawPlainGray(CCanvas& canvas) {
    canvas.BrushColor = clGray;
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
}
