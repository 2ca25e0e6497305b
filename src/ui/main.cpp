// Zorbel: the model's globals exist before main runs; then the windows.
#include "ui/MainWindow.h"
#include "ui/widgets/Application.h"

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    const CWindows windows = StartWindows(app);
    return app.exec();
}
