#include "ui/TestTab.h"

#include <QLabel>
#include <QTimer>

#include "core/Ant.h"
#include "core/Trail.h"
#include "model/TestPage.h"
#include "platform/Assert.h"
#include "ui/MainWindow.h"
#include "ui/TestSheet.h"
#include "ui/WalkControls.h"
#include "ui/widgets/ImageControl.h"

namespace {
TTabSheetTest& Page() {
    ZORBEL_ASSERT(Form1 != nullptr, "Test");
    return *Form1->TabSheetTest;
}
} // namespace

void CTest::PageShown(EPage page) {
    g_TestPage.PageShown(page);
    FollowRun();
    if (page == EPage::Test)
        Refresh();
}

void CTest::Reset() {
    g_TestPage.Reset();
    Refresh();
}

void CTest::PressStep() {
    g_TestPage.PressStep();
    FollowRun();
    Refresh();
}

void CTest::PressRun() {
    g_TestPage.PressRun();
    FollowRun();
}

void CTest::Tick() {
    g_TestPage.Tick();
    FollowRun();
    Refresh();
}

// Started only when it is not running: a run's ticks keep their phase.
void CTest::FollowRun() {
    QTimer* timer = Form1->TimerTest;
    if (g_TestPage.IsRunning() && !timer->isActive())
        timer->start();
    else if (!g_TestPage.IsRunning())
        timer->stop();
}

void CTest::Refresh() {
    g_Trail.DrawAnt(g_Ant.m_Row, g_Ant.m_Col);
    TTabSheetTest& page = Page();
    ShowStageWalk(g_TestPage.Walk(),
                  {page.LabelTestCurrStage, page.LabelTestStepsNow, page.LabelTestMaxSteps});
    page.LabelTestReached->setText(QString::fromStdString(g_TestPage.ReachedText()));
    page.LabelTestPrevState->setText(QString::number(g_Ant.m_State));
    page.ImageTestPrevDir->Canvas().Assign(HeadingPicture(g_Ant.m_Heading, "Test"));
    page.ViewTest->Canvas().Assign(g_Ant.GetViewImage(g_Trail));
    page.LabelTestRuleNumber->setText(QString::fromStdString(g_TestPage.RuleNumberText()));
    page.LabelTestNewDir->setText(QString::fromStdString(g_TestPage.NextTurnText()));
    page.LabelTestCurrState->setText(QString::number(g_TestPage.NextState()));
    // A run shows every step, however busy the loop.
    Form1->repaint();
}
