// Process start, the three windows, the menus and the process end.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "UiFixture.h"
#include "core/Ant.h"
#include "core/Trail.h"
#include "model/EvolTab.h"
#include "model/TrailTab.h"
#include "ui/CreditsWindow.h"
#include "ui/EvolSheet.h"
#include "ui/SplashWindow.h"
#include "ui/TrailSheet.h"
#include "ui/widgets/ImageControl.h"
#include "ui/widgets/StatusBarWidget.h"

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startShowsTheSplashAlone();
    void startButtonShowsTheMainWindow();
    void creditsOpenBesideTheSplashAndReopen();
    void mainWindowLayout();
    void fileMenuEntries();
    void ctrlTabChangesThePageWithoutAFocus();
    void extrasTogglesFollowTheirFlags();
    void endAndCloseEndTheProcess();
    void hiddenPicturesAreDrawn();
};

void MainWindowTest::startShowsTheSplashAlone() {
    CUiFixture ui;
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Zorbel"));
    QVERIFY(Form2->isVisible());
    QVERIFY(!Form1->isVisible());
    QVERIFY(!Form3->isVisible());
    QCOMPARE(Form2->windowTitle(), QStringLiteral(" "));
    QCOMPARE(Form2->size(), QSize(632, 453));
    QCOMPARE(Form2->LabelVersion->text(), QStringLiteral("Version vom 25.1.2003"));
    QCOMPARE(Form2->ButtonStart->text(), QStringLiteral("Start"));
    QCOMPARE(Form2->ButtonCredit->text(), QStringLiteral("Danke"));
    QVERIFY(!Form1->Datei1->menuAction()->isEnabled());
    QVERIFY(Form1->Extras1->menuAction()->isEnabled());
    QVERIFY(!g_MarkRuleUsage);
    QVERIFY(g_Trail.Canvas() == nullptr);
}

void MainWindowTest::startButtonShowsTheMainWindow() {
    CUiFixture ui;
    ui.Start();
    QVERIFY(Form1->isVisible());
    QVERIFY(!Form2->isVisible());
    QVERIFY(!Form3->isVisible());
    QVERIFY(Form1->Datei1->menuAction()->isEnabled());
    // The page "Parcours" is shown first and draws the empty field.
    QCOMPARE(Form1->PageControl1->currentIndex(), 0);
    CCanvas& field = ui.TrailPage().ImageTrail->Canvas();
    QVERIFY(g_Trail.Canvas() == &field);
    QCOMPARE(field.Pixel(0, 0), clBlack);
    QCOMPARE(field.Pixel(5, 5), clSilver);
    QCOMPARE(field.Pixel(320, 320), clBlack);
    QCOMPARE(g_Trail.CurrentStageIndex(), -1);
}

void MainWindowTest::creditsOpenBesideTheSplashAndReopen() {
    CUiFixture ui;
    QTest::mouseClick(Form2->ButtonCredit, Qt::LeftButton);
    QVERIFY(Form3->isVisible());
    QVERIFY(Form2->isVisible());
    QCOMPARE(Form3->windowTitle(), QStringLiteral("Credits"));
    QCOMPARE(Form3->size(), QSize(346, 262));
    // Beside the splash, level with it (on a narrow screen they may overlap).
    QCOMPARE(Form3->frameGeometry().top(), Form2->frameGeometry().top());
    QVERIFY(Form3->frameGeometry().left() != Form2->frameGeometry().left());
    Form3->close();
    QVERIFY(!Form3->isVisible());
    QCOMPARE(ui.m_ProcessEnds, 0);
    QTest::mouseClick(Form2->ButtonCredit, Qt::LeftButton);
    QVERIFY(Form3->isVisible());
}

void MainWindowTest::mainWindowLayout() {
    CUiFixture ui;
    ui.Start();
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Zorbel 2"));
    QCOMPARE(Form1->centralWidget()->size(), QSize(632, 434));
    QCOMPARE(Form1->PageControl1->geometry(), QRect(2, 2, 629, 415));
    QCOMPARE(Form1->StatusBar1->geometry(), QRect(0, 417, 632, 17));
    const QStringList captions = {"Parcours", "Parameter", "Evolution",
                                  "Test",     "Genom",     "Selber Ameise"};
    QCOMPARE(Form1->PageControl1->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(Form1->PageControl1->tabText(i), captions[i]);
    QCOMPARE(ui.Panel(0), QStringLiteral("Parcours"));
    QCOMPARE(ui.Panel(1), QStringLiteral("Parameter"));
    QCOMPARE(ui.Panel(2), QStringLiteral("Genom"));
    QCOMPARE(Form1->TimerTest->interval(), 10);
    QCOMPARE(Form1->TimerEvolve->interval(), 5);
    QVERIFY(!Form1->TimerTest->isActive());
    QVERIFY(!Form1->TimerEvolve->isActive());
    QCOMPARE(ui.TrailPage().ImageTrail->geometry(), QRect(16, 32, 321, 321));
}

// A finished experiment disables the button the focus was on; the keys still
// change the page, both ways round.
void MainWindowTest::ctrlTabChangesThePageWithoutAFocus() {
    CUiFixture ui;
    ui.Start();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->PageControl1->setCurrentIndex(2);
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    QTest::keyClick(Form1, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(Form1->PageControl1->currentIndex(), 3);
    QTest::keyClick(Form1, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(Form1, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Form1->PageControl1->currentIndex(), 1);
}

void MainWindowTest::fileMenuEntries() {
    CUiFixture ui;
    ui.Start();
    QStringList texts;
    for (QAction* entry : Form1->Datei1->actions())
        texts << entry->text().remove(QLatin1Char('&'));
    QCOMPARE(texts, QStringList({"Parcours öffnen", "Parcours speichern", "", "Genom öffnen",
                                 "Genom speichern", "", "Parameter öffnen", "Parameter speichern",
                                 "", "Population speichern…", "Population fortsetzen…",
                                 "Population als Start…", "", "Ende"}));
    // The lines between the groups are separators: nothing to hover or choose.
    for (QAction* entry : Form1->Datei1->actions())
        QCOMPARE(entry->isSeparator(), entry->text().isEmpty());
    for (QAction* dash : {Form1->N2, Form1->N3, Form1->N4, Form1->N5}) {
        QVERIFY(dash->isSeparator());
        dash->trigger();
    }
    QVERIFY(ui.m_Open.m_Seen.empty());
    QVERIFY(ui.m_Save.m_Seen.empty());
    QCOMPARE(ui.m_ProcessEnds, 0);
}

void MainWindowTest::extrasTogglesFollowTheirFlags() {
    CUiFixture ui;
    ui.Start();
    QVERIFY(!Form1->Regelbenutzungmarkieren1->isChecked());
    QVERIFY(!Form1->Evolutionbeschleunigen1->isChecked());
    for (bool expected : {true, false, true}) {
        Form1->Regelbenutzungmarkieren1->trigger();
        QCOMPARE(g_MarkRuleUsage, expected);
        QCOMPARE(Form1->Regelbenutzungmarkieren1->isChecked(), expected);
        Form1->Evolutionbeschleunigen1->trigger();
        QCOMPARE(g_AccelerateEvolution, expected);
        QCOMPARE(Form1->Evolutionbeschleunigen1->isChecked(), expected);
        QCOMPARE(Form1->TabSheetEvolution->LabelPopGraphics->isVisibleTo(Form1->TabSheetEvolution),
                 expected);
    }
    QCOMPARE(Form1->TabSheetEvolution->LabelPopGraphics->text(), QStringLiteral("Außer Betrieb!"));
}

void MainWindowTest::endAndCloseEndTheProcess() {
    CUiFixture ui;
    ui.Start();
    g_TrailTab.Click(5, 5); // an unsaved change asks nothing
    Form1->Ende1->trigger();
    QCOMPARE(ui.m_ProcessEnds, 1);
    Form1->close();
    QCOMPARE(ui.m_ProcessEnds, 2);
    QVERIFY(ui.m_Messages.isEmpty());
}

void MainWindowTest::hiddenPicturesAreDrawn() {
    CUiFixture ui;
    for (int view = 0; view < 8; ++view) {
        const CCanvas& picture = Form1->View[view]->Canvas();
        QCOMPARE(picture.Width(), 120);
        QCOMPARE(picture.Height(), 40);
        // Left, front, right: front-left adds 4, front 2, front-right 1.
        QCOMPARE(picture.Pixel(20, 20) == clBlack, (view & 4) != 0);
        QCOMPARE(picture.Pixel(60, 20) == clBlack, (view & 2) != 0);
        QCOMPARE(picture.Pixel(100, 20) == clBlack, (view & 1) != 0);
        QVERIFY(Form1->View[view]->isHidden());
    }
    // Arrow tips: east to the right, north up, west left, south down.
    struct {
        TImage* image;
        QPoint tip, tail;
    } const arrows[] = {
        {Form1->ImageEast, {30, 20}, {9, 20}},     {Form1->ImageNorth, {20, 9}, {20, 30}},
        {Form1->ImageWest, {9, 20}, {30, 20}},     {Form1->ImageSouth, {20, 30}, {20, 9}},
        {Form1->ImageStraight, {12, 5}, {12, 19}}, {Form1->ImageTurnLeft, {5, 12}, {19, 12}},
        {Form1->ImageBackup, {12, 19}, {12, 5}},   {Form1->ImageTurnRight, {19, 12}, {5, 12}},
    };
    for (const auto& arrow : arrows) {
        const CCanvas& picture = arrow.image->Canvas();
        QCOMPARE(picture.Pixel(0, 0), clGray);
        QCOMPARE(picture.Pixel(arrow.tip.x(), arrow.tip.y()), clYellow);
        // Only the shaft reaches the tail side, so the arrow is not symmetric.
        const int across = picture.Width() / 4;
        const bool verticalShaft = arrow.tip.x() == arrow.tail.x();
        const QPoint beside = arrow.tail + (verticalShaft ? QPoint(across, 0) : QPoint(0, across));
        QCOMPARE(picture.Pixel(beside.x(), beside.y()), clGray);
    }
    QCOMPARE(Form1->ImageNone->Canvas().Pixel(12, 12), clGray);
}

ZORBEL_UI_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
