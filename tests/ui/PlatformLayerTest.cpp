// The Qt stand-ins for the form library: filters, up-down, status bar, image
// presses and the error box of the application object.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "UiFixture.h"
#include "ui/widgets/ImageControl.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/QtFileDialog.h"
#include "ui/widgets/StatusBarWidget.h"
#include "ui/widgets/UpDown.h"

// Tries the widgets and dialogs one by one on a bare parent; only the status bar test builds the
// program's windows. Signals, messages and list entries are gathered by lambdas in local lists and
// compared as a whole, so a report too many fails as well as a missing one. Work that needs a
// running event loop is queued beforehand and carried out while a dialog or the test waits.
class PlatformLayerTest : public QObject {
    Q_OBJECT
private slots:
    void filtersInQtSyntax_data();
    void filtersInQtSyntax();
    void fileTypesOfferedByTheDialogs_data();
    void fileTypesOfferedByTheDialogs();
    void upDownReportsOnlyWhenItMoved();
    void statusBarPanels();
    void imageReportsPressesInImagePixels();
    void errorEscapingAHandlerIsShownAndTheProgramGoesOn();
};

void PlatformLayerTest::filtersInQtSyntax_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    // The description already names its pattern, so it is kept in its own spelling and "*.TRL" is
    // not added to it.
    QTest::newRow("description names its pattern")
        << "Parcours-Dateien (*.trl)|*.TRL" << QStringList{"Parcours-Dateien (*.trl)"};
    QTest::newRow("bare description") << "Alle|*.*" << QStringList{"Alle (*.*)"};
    // The parts between the bars alternate between description and pattern. Semicolons within a
    // pattern become the spaces that Qt expects between patterns.
    QTest::newRow("pattern list and a second pair")
        << "Texte|*.txt;*.doc|Genome (*.gen)|*.gen"
        << QStringList{"Texte (*.txt *.doc)", "Genome (*.gen)"};
    QTest::newRow("a description without pattern is dropped") << "Nur Text" << QStringList{};
}

void PlatformLayerTest::filtersInQtSyntax() {
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(QtNameFilters(filter.toStdString()), expected);
}

void PlatformLayerTest::fileTypesOfferedByTheDialogs_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("open") << int(EFileDialogKind::Open) << "Genom-Dateien (*.gen)|*.GEN"
                          << QStringList{"Genom-Dateien (*.gen)"};
    QTest::newRow("save") << int(EFileDialogKind::Save) << QString() << QStringList{};
}

// The real dialog, read while it is open: the file types of its visible lists.
void PlatformLayerTest::fileTypesOfferedByTheDialogs() {
    QFETCH(int, kind);
    QFETCH(QString, filter);
    QFETCH(QStringList, offered);
    QWidget parent;
    CFileDialog dialog;
    InstallQtFileDialog(dialog, EFileDialogKind(kind), &parent);
    dialog.Filter = filter.toStdString();
    QStringList types;
    // Execute() returns only when the dialog is closed. The timer is therefore set first and fires
    // inside the dialog's own event loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(shown);
        // The dialog has other combo boxes than the one for file types, so only visible lists and
        // entries with "(*" are gathered.
        for (const QComboBox* list : shown->findChildren<QComboBox*>())
            for (int k = 0; list->isVisible() && k < list->count(); ++k)
                if (list->itemText(k).contains(QStringLiteral("(*")))
                    types << list->itemText(k);
        // Ends the dialog's loop as a cancel does, which makes Execute() return false below.
        shown->reject();
    });
    QVERIFY(!dialog.Execute());
    QCOMPARE(types, offered);
}

void PlatformLayerTest::upDownReportsOnlyWhenItMoved() {
    QWidget parent;
    QLineEdit edit(&parent);
    TUpDown upDown(&parent, &edit, 0, 0, 15, 27);
    QList<TUpDown::EButton> reports;
    connect(&upDown, &TUpDown::Click, [&](TUpDown::EButton b) { reports << b; });
    upDown.SetMin(1);
    upDown.SetMax(3);
    upDown.SetPosition(2);
    QCOMPARE(edit.text(), QStringLiteral("2"));
    // From 2 with the range 1 to 3: up to 3, a press at the upper end, down to 2, down to 1, a
    // press at the lower end. Five presses thus give three reports, and the setters above give
    // none.
    for (TUpDown::EButton b :
         {TUpDown::btNext, TUpDown::btNext, TUpDown::btPrev, TUpDown::btPrev, TUpDown::btPrev})
        upDown.Press(b);
    QCOMPARE(reports, QList<TUpDown::EButton>({TUpDown::btNext, TUpDown::btPrev, TUpDown::btPrev}));
    QCOMPARE(upDown.Position(), 1);
    QCOMPARE(edit.text(), QStringLiteral("1"));
    // A disabled control ignores the press altogether: the position stays and no fourth report
    // arrives.
    upDown.setEnabled(false);
    upDown.Press(TUpDown::btNext);
    QCOMPARE(upDown.Position(), 1);
    QCOMPARE(reports.size(), 3);
}

void PlatformLayerTest::statusBarPanels() {
    CUiFixture ui;
    const QList<QLabel*> panels = Form1->StatusBar1->findChildren<QLabel*>();
    QCOMPARE(panels.size(), 3);
    const int widths[] = {130, 350, 120};
    int left = 0;
    for (int i = 0; i < 3; ++i) {
        // Each panel begins where the one before it ends, at 0, 130 and 480.
        QCOMPARE(panels[i]->geometry(), QRect(left, 0, widths[i], 17));
        left += widths[i];
    }
    // The umlaut shows that the panel reads the narrow string as UTF-8.
    g_StatusBar.SetPanelText(1, "Parameter: /tmp/ä.par*");
    QCOMPARE(ui.Panel(1), QStringLiteral("Parameter: /tmp/ä.par*"));
}

void PlatformLayerTest::imageReportsPressesInImagePixels() {
    QWidget parent;
    TImage image(&parent, 16, 32, 321, 321);
    QList<QPoint> presses;
    connect(&image, &TImage::MouseDown, [&](int x, int y) { presses << QPoint(x, y); });
    MousePress(&image, QPoint(0, 0));
    // 320 is the last column of an image 321 pixels wide; the image's place at (16, 32) must not
    // enter the numbers.
    MousePress(&image, QPoint(320, 17), Qt::RightButton);
    QCOMPARE(presses, QList<QPoint>({{0, 0}, {320, 17}}));
}

void PlatformLayerTest::errorEscapingAHandlerIsShownAndTheProgramGoesOn() {
    QStringList messages;
    // The sink takes the text in place of a message box, which would wait for a user.
    SetMessageSink([&](const QString& text) { messages << text; });
    bool after = false;
    // Queued, so the error is thrown in a handler called by the event loop and not in the test
    // function itself.
    QMetaObject::invokeMethod(
        qApp, [] { throw std::runtime_error("Ungültiger Zustand"); }, Qt::QueuedConnection);
    // Queued calls to one object run in their order, so once this flag is set the error has
    // already been dealt with and the loop has gone on.
    QMetaObject::invokeMethod(
        qApp, [&] { after = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(after);
    // The sink refers to the local list and must be taken off before that list goes out of scope.
    SetMessageSink(nullptr);
    QCOMPARE(messages, QStringList{"Ungültiger Zustand"});
}

ZORBEL_UI_TEST_MAIN(PlatformLayerTest)
#include "PlatformLayerTest.moc"
