#pragma once
#include <QApplication>

// The application object: Fusion style and Arial everywhere, the desktop's
// beep, and boxes for assertions and for errors that escape an event handler.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The platform hooks and the face of the program, without the object itself
// (the UI tests bring their own application object).
void SetUpPlatform(QApplication& app);
