// Zorbel: the model's globals exist before main runs; then the windows.
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include "files/ElFile.h"
#include "ui/MainWindow.h"
#include "ui/SizeSetting.h"
#include "ui/widgets/Application.h"

namespace {
// A new user's first dialog opens on the lessons: those installed beside the
// program, or the source tree's when the program runs where it was built.
std::string ExamplesDir() {
    const QString bin = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    const QString installed = QDir(bin).filePath(QStringLiteral(ZORBEL_INSTALLED_EXAMPLES));
    const bool inBuildTree =
        bin == QFileInfo(QStringLiteral(ZORBEL_BUILD_BIN_DIR)).canonicalFilePath();
    for (const QString& dir : {installed, QStringLiteral(ZORBEL_SOURCE_EXAMPLES)}) {
        if (QFileInfo(dir).isDir() && (dir == installed || inBuildTree))
            return QFileInfo(dir).canonicalFilePath().toStdString() + '/';
    }
    return {};
}
} // namespace

int main(int argc, char** argv) {
    ApplyStoredSize();
    TApplication app(argc, argv);
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);
    app.setDesktopFileName(QStringLiteral("org.zorbel.Zorbel"));
    g_FirstDir = ExamplesDir();
    const CWindows windows = StartWindows(app);
    return app.exec();
}
