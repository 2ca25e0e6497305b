// Zorbel: the model's globals exist before main runs; then the windows.
#include <QIcon>

#include "ui/MainWindow.h"
#include "ui/widgets/Application.h"

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);
    app.setDesktopFileName(QStringLiteral("org.zorbel.Zorbel"));
    const CWindows windows = StartWindows(app);
    return app.exec();
}
