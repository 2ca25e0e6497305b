// The image control's mouse presses.
#include <QList>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include "UiFixture.h"
#include "ui/widgets/ImageControl.h"

// Presses a 321 by 321 image that sits at (16, 32) on its parent and expects MouseDown to report
// (0, 0) and (320, 17), the image's own pixels without that offset, the second time for the right
// button.
class ImageControlTest : public QObject {
    Q_OBJECT
private slots:
    void imageReportsPressesInImagePixels();
};

void ImageControlTest::imageReportsPressesInImagePixels() {
    QWidget parent;
    TImage image(&parent, 16, 32, 321, 321);
    QList<QPoint> presses;
    connect(&image, &TImage::MouseDown, [&](int x, int y) { presses << QPoint(x, y); });
    MousePress(&image, QPoint(0, 0));
    MousePress(&image, QPoint(320, 17), Qt::RightButton);
    QCOMPARE(presses, QList<QPoint>({{0, 0}, {320, 17}}));
}

ZORBEL_UI_TEST_MAIN(ImageControlTest)
#include "ImageControlTest.moc"
