#include "ui/widgets/Application.h"

#include <QFont>
#include <QLibraryInfo>
#include <QPalette>
#include <QStyleFactory>
#include <QTranslator>
#include <clocale>
#include <exception>

#include "platform/Assert.h"
#include "platform/Beep.h"
#include "platform/StatusBar.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/Translated.h"
#include "ui/widgets/WindowAccessibility.h"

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
        ShowErrorBox(activeWindow(), TrQ("Unbekannter Fehler."));
    }
    return false;
}

void SetUpPlatform(QApplication& app) {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // QApplication has taken the locale from the environment: numbers keep
    // the C locale's point, and the texts take the language it asks for.
    std::setlocale(LC_NUMERIC, "C");
    StartTranslation();
    // The bar's first texts were made before the language was known.
    g_StatusBar.ResetTexts();
    // Qt's own dialogs and boxes speak the language of the rest of the program.
    auto* qtTexts = new QTranslator(&app);
    const bool english = CurrentLanguage() == ELanguage::English;
    if (qtTexts->load(english ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallWindowAccessibility();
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
