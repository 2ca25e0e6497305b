// The main window's status bar: its panels and the texts it mirrors.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QList>
#include <QTemporaryDir>
#include <QTest>
#include <array>

#include "UiFixture.h"
#include "core/Trail.h"
#include "evolution/Parameter.h"
#include "model/GenTab.h"
#include "model/TrailTab.h"
#include "platform/StatusBar.h"
#include "ui/MainWindow.h"
#include "ui/widgets/StatusBarWidget.h"

class StatusBarWidgetTest : public QObject {
    Q_OBJECT
private slots:
    void statusBarPanels();
    void longNamesLoseTheirMiddleNotTheirMark();
    void shortNamesAreWholeWhileTheBarHasRoom_data();
    void shortNamesAreWholeWhileTheBarHasRoom();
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

namespace {
const QLabel* PanelLabel(int panel) {
    return Form1->StatusBar1->findChildren<QLabel*>()[panel];
}

// Saves each named document under its name in `dir` and changes it, so that
// its panel shows the name with the unsaved marker.
void SaveAndChange(CUiFixture& ui, const QString& dir, const std::array<QString, 3>& names) {
    QAction* const saves[] = {Form1->Parcoursspeichern1, Form1->Parameterspeichern1,
                              Form1->Genomspeichern1};
    for (int panel = 0; panel < 3; ++panel) {
        if (names[panel].isEmpty())
            continue;
        const QString path = dir + '/' + names[panel];
        ui.m_Save.Answer(path.toStdString());
        saves[panel]->trigger();
        QCOMPARE(g_StatusBar.PanelPath(panel), path.toStdString());
        QCOMPARE(ui.m_Windows.m_Main->StatusBar1->PanelToolTip(panel), path);
    }
    g_TrailTab.Click(5, 5);
    g_Param.m_File.ShowStatus(true);
    g_GenTab.RandomRules();
}

// The panels lie side by side and fill the bar; each text fits its panel.
void CheckPanelsFit() {
    int left = 0;
    for (int panel = 0; panel < 3; ++panel) {
        const QLabel* label = PanelLabel(panel);
        QCOMPARE(label->x(), left);
        left += label->width();
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <=
                label->contentsRect().width());
    }
    QCOMPARE(left, Form1->StatusBar1->width());
}
} // namespace

// Three long names at once: each loses its middle, none its caption, extension
// or marker.
void StatusBarWidgetTest::longNamesLoseTheirMiddleNotTheirMark() {
    CUiFixture ui;
    ui.Start();
    QTemporaryDir dir;
    const QString deep = dir.filePath(QStringLiteral("ein/recht/tiefer/ordner/der/lehrerin"));
    QVERIFY(QDir().mkpath(deep));
    const std::array<QString, 3> names = {"meinparcours-mit-vielen-etappen.trl",
                                          "parameter-fuer-die-klasse.par",
                                          "follower-aus-der-zweiten-stunde.gen"};
    SaveAndChange(ui, deep, names);
    for (int panel = 0; panel < 3; ++panel) {
        const QString shown = ui.Panel(panel);
        const QString extension = names[panel].mid(names[panel].lastIndexOf('.'));
        QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
        QVERIFY(shown.startsWith(QString::fromStdString(g_StatusBar.PanelText(panel)).left(7)));
        QVERIFY(shown.endsWith(extension + '*'));
    }
    CheckPanelsFit();
}

void StatusBarWidgetTest::shortNamesAreWholeWhileTheBarHasRoom_data() {
    QTest::addColumn<QString>("trail");
    QTest::addColumn<QString>("genome");
    QTest::newRow("a trail wider than its usual panel") << "firstcomparison.trl"
                                                        << "";
    QTest::newRow("a genome wider than its usual panel") << ""
                                                         << "follower-der-klasse.gen";
    QTest::newRow("both") << "firstcomparison.trl"
                          << "follower-der-klasse.gen";
}

void StatusBarWidgetTest::shortNamesAreWholeWhileTheBarHasRoom() {
    QFETCH(QString, trail);
    QFETCH(QString, genome);
    CUiFixture ui;
    ui.Start();
    QTemporaryDir dir;
    SaveAndChange(ui, dir.path(), {trail, QString(), genome});
    for (int panel = 0; panel < 3; ++panel)
        QCOMPARE(ui.Panel(panel), QString::fromStdString(g_StatusBar.PanelText(panel)));
    CheckPanelsFit();
}

ZORBEL_UI_TEST_MAIN(StatusBarWidgetTest)
#include "StatusBarWidgetTest.moc"
