// The main window's status bar: its panels and the texts it mirrors.
#include <QLabel>
#include <QList>
#include <QTest>

#include "UiFixture.h"
#include "platform/StatusBar.h"
#include "ui/MainWindow.h"
#include "ui/widgets/StatusBarWidget.h"

class StatusBarWidgetTest : public QObject {
    Q_OBJECT
private slots:
    void statusBarPanels();
};

void StatusBarWidgetTest::statusBarPanels() {
    CUiFixture ui;
    const QList<QLabel*> panels = Form1->StatusBar1->findChildren<QLabel*>();
    QCOMPARE(panels.size(), 3);
    const int widths[] = {130, 350, 120};
    int left = 0;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(panels[i]->geometry(), QRect(left, 0, widths[i], 17));
        left += widths[i];
    }
    g_StatusBar.SetPanelText(1, "Parameter: /tmp/ä.par*");
    QCOMPARE(ui.Panel(1), QStringLiteral("Parameter: /tmp/ä.par*"));
}

ZORBEL_UI_TEST_MAIN(StatusBarWidgetTest)
#include "StatusBarWidgetTest.moc"
