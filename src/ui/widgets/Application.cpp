#include "ui/widgets/Application.h"

#include <QFont>
#include <QLibraryInfo>
#include <QPalette>
#include <QStyleFactory>
#include <QTranslator>
#include <exception>

#include "platform/Assert.h"
#include "platform/Beep.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/MessageBox.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    SetUpPlatform(*this);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    // The error is reported and the program goes on with the next event.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowErrorBox(activeWindow(), QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(activeWindow(), QStringLiteral("Unbekannter Fehler."));
    }
    return false;
}

void SetUpPlatform(QApplication& app) {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // Qt's own dialogs and boxes speak German like the rest of the program.
    auto* german = new QTranslator(&app);
    if (german->load(QStringLiteral("qtbase_de"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(german);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setFont(ArialFont(13));
    // The classic button face, on which the raised bevels' light edge shows.
    QPalette palette = app.palette();
    palette.setColor(QPalette::Window, QColor(212, 208, 200));
    palette.setColor(QPalette::Button, QColor(212, 208, 200));
    app.setPalette(palette);
    SetBeepHandler([] { QApplication::beep(); });
    SetAssertHook([](const std::string& report) {
        ShowErrorBox(QApplication::activeWindow(), QString::fromStdString(report));
    });
}
