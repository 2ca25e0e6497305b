// The application object: an error escaping an event handler.
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <stdexcept>

#include "UiFixture.h"
#include "ui/widgets/Application.h"
#include "ui/widgets/MessageBox.h"

// Queues a handler that throws and a second one behind it, then waits for the second, so that the
// test sees both the message and an event loop that goes on.
class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void errorEscapingAHandlerIsShownAndTheProgramGoesOn();
};

void ApplicationTest::errorEscapingAHandlerIsShownAndTheProgramGoesOn() {
    QStringList messages;
    SetMessageSink([&](const QString& text) { messages << text; });
    bool after = false;
    QMetaObject::invokeMethod(
        qApp, [] { throw std::runtime_error("Ungültiger Zustand"); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        qApp, [&] { after = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(after);
    // The sink refers to the local list, so it is taken out before the list goes.
    SetMessageSink(nullptr);
    QCOMPARE(messages, QStringList{"Ungültiger Zustand"});
}

ZORBEL_UI_TEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
