#include "ui/TestTab.h"

#include <QLabel>
#include <QTimer>

#include "core/Ant.h"
#include "core/Gen.h"
#include "core/Trail.h"
#include "platform/Assert.h"
#include "ui/MainWindow.h"
#include "ui/TestSheet.h"
#include "ui/WalkControls.h"
#include "ui/widgets/ImageControl.h"
#include "ui/widgets/Translated.h"

namespace {
TTabSheetTest& Page() {
    ZORBEL_ASSERT(Form1 != nullptr, "Test");
    return *Form1->TabSheetTest;
}

QString TurnWord(int turn) {
    switch (turn) {
    case 0:
        return TrQ("geradeaus");
    case 1:
        return TrQ("nach links");
    case 2:
        return TrQ("zurück");
    case 3:
        return TrQ("nach rechts");
    default:
        ZORBEL_ASSERT(false, "Test");
        return QString();
    }
}
} // namespace

void CTest::Show(CCanvas* canvas) {
    g_Trail.AttachCanvas(canvas);
    Reset();
}

void CTest::Reset() {
    g_Ant.Init();
    g_Trail.ResetAntTrace();
    g_Gen.ClearUsedFlags();
    m_Walk.Start(g_Trail);
    Refresh();
}

void CTest::Step() {
    g_Ant.Step(g_Trail, g_Gen, g_MarkRuleUsage);
    if (g_MarkRuleUsage)
        g_Gen.MarkModified();
    if (m_Walk.CountStep(g_Trail, g_Ant.m_Row, g_Ant.m_Col))
        Form1->TimerTest->stop();
    Refresh();
}

void CTest::Refresh() {
    g_Trail.DrawAnt(g_Ant.m_Row, g_Ant.m_Col);
    TTabSheetTest& page = Page();
    ShowStageWalk(m_Walk,
                  {page.LabelTestCurrStage, page.LabelTestStepsNow, page.LabelTestMaxSteps});
    // Where the fitness walk would have ended the walk.
    page.LabelTestReached->setText(
        m_Walk.m_bHasStage && m_Walk.m_bOverBudget
            ? TrQ("erreicht: %1 von %2").arg(m_Walk.m_nReached).arg(g_Trail.GetStageCount())
            : QString());
    page.LabelTestPrevState->setText(QString::number(g_Ant.m_State));
    page.ImageTestPrevDir->Canvas().Assign(HeadingPicture(g_Ant.m_Heading, "Test"));
    page.ViewTest->Canvas().Assign(g_Ant.GetViewImage(g_Trail));
    // The rule the next step applies: same cell, heading and state.
    const int view = g_Ant.GetView(g_Trail);
    page.LabelTestRuleNumber->setText(QStringLiteral("%1 / %2").arg(g_Ant.m_State).arg(view));
    const CRule& rule = g_Gen.Rule(g_Ant.m_State, view);
    page.LabelTestNewDir->setText(TurnWord(rule.m_Turn));
    page.LabelTestCurrState->setText(QString::number(rule.m_NextState));
    // A run shows every step, however busy the loop.
    Form1->repaint();
}
