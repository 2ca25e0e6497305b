// The main window's status bar: its panels and the texts it mirrors.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QList>
#include <QTemporaryDir>
#include <QTest>

#include "UiFixture.h"
#include "core/Trail.h"
#include "evolution/Parameter.h"
#include "platform/StatusBar.h"
#include "model/GenTab.h"
#include "ui/MainWindow.h"
#include "model/TrailTab.h"
#include "ui/widgets/StatusBarWidget.h"

class StatusBarWidgetTest : public QObject {
    Q_OBJECT
private slots:
    void statusBarPanels();
    void longNamesLoseTheirMiddleNotTheirMark_data();
    void longNamesLoseTheirMiddleNotTheirMark();
};

void StatusBarWidgetTest::statusBarPanels() {
    CUiFixture ui;
    const QList<QLabel*> panels = Form1->StatusBar1->findChildren<QLabel*>();
    QCOMPARE(panels.size(), 3);
    // The genome's panel takes the rest of the bar.
    const int widths[] = {130, 350, Form1->StatusBar1->width() - 480};
    QVERIFY(widths[2] >= 120);
    int left = 0;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(panels[i]->geometry(), QRect(left, 0, widths[i], 17));
        left += widths[i];
    }
    g_StatusBar.SetPanelText(1, "Parameter: /tmp/ä.par*");
    QCOMPARE(ui.Panel(1), QStringLiteral("Parameter: /tmp/ä.par*"));
    // The lessons' genome is shown whole, with its mark.
    g_StatusBar.SetPanelText(2, "Genom: follower.gen*");
    QCOMPARE(ui.Panel(2), QStringLiteral("Genom: follower.gen*"));
}

void StatusBarWidgetTest::longNamesLoseTheirMiddleNotTheirMark_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("name");
    QTest::newRow("genome") << 2 << "follower-aus-der-zweiten-stunde.gen";
    QTest::newRow("trail") << 0 << "meinparcours-mit-vielen-etappen.trl";
    QTest::newRow("parameters, with the directory") << 1 << "parameter-fuer-die-klasse.par";
}

void StatusBarWidgetTest::longNamesLoseTheirMiddleNotTheirMark() {
    QFETCH(int, panel);
    QFETCH(QString, name);
    CUiFixture ui;
    ui.Start();
    QTemporaryDir dir;
    const QString deep = dir.filePath(QStringLiteral("ein/recht/tiefer/ordner/der/lehrerin"));
    QVERIFY(QDir().mkpath(deep));
    const QString path = deep + '/' + name;
    QAction* const saves[] = {Form1->Parcoursspeichern1, Form1->Parameterspeichern1,
                              Form1->Genomspeichern1};
    ui.m_Save.Answer(path.toStdString());
    saves[panel]->trigger();
    QCOMPARE(g_StatusBar.PanelPath(panel), path.toStdString());
    if (panel == 0)
        g_TrailTab.Click(5, 5);
    else if (panel == 1)
        g_Param.m_File.ShowStatus(true);
    else
        g_GenTab.RandomRules();

    const QLabel* label = Form1->StatusBar1->findChildren<QLabel*>()[panel];
    const QString shown = ui.Panel(panel);
    const QString extension = name.mid(name.lastIndexOf('.'));
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY(shown.startsWith(QString::fromStdString(g_StatusBar.PanelText(panel)).left(7)));
    QVERIFY(shown.endsWith(extension + '*'));
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
    QCOMPARE(ui.m_Windows.m_Main->StatusBar1->PanelToolTip(panel), path);
}

ZORBEL_UI_TEST_MAIN(StatusBarWidgetTest)
#include "StatusBarWidgetTest.moc"
