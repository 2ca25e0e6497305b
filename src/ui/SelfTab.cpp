/*
 * Lets the user walk the ant over the trail. Show attaches the canvas and calls Reset; each Move
 * turns and moves g_Ant, counts the step in m_Walk and redraws. Ant and trail are globals, so
 * other code that uses them affects this walk.
 */
#include "ui/SelfTab.h"

#include "core/Ant.h"
#include "core/Trail.h"
#include "platform/Assert.h"
#include "ui/MainWindow.h"
#include "ui/SelfSheet.h"
#include "ui/WalkControls.h"
#include "ui/widgets/ImageControl.h"

namespace {
TTabSheetSelf& Page() {
    ZORBEL_ASSERT(Form1 != nullptr, "Self");
    return *Form1->TabSheetSelf;
}
} // namespace

void CSelf::Show(CCanvas* canvas) {
    g_Trail.AttachCanvas(canvas);
    Reset();
}

void CSelf::Reset() {
    g_Ant.Init();
    g_Trail.ResetAntTrace();
    m_Walk.Start(g_Trail);
    Refresh();
}

void CSelf::Move(int turn) {
    g_Ant.TurnAndMove(turn);
    // The walk has no end: past the last target the moves only go on counting.
    m_Walk.CountStep(g_Trail, g_Ant.m_Row, g_Ant.m_Col);
    Refresh();
}

void CSelf::Refresh() {
    g_Trail.DrawAnt(g_Ant.m_Row, g_Ant.m_Col);
    TTabSheetSelf& page = Page();
    ShowStageWalk(m_Walk,
                  {page.LabelSelfCurrStage, page.LabelSelfStepsNow, page.LabelSelfMaxSteps});
    page.ImageSelfPrevDir->Canvas().Assign(HeadingPicture(g_Ant.m_Heading, "Self"));
    page.ViewSelf->Canvas().Assign(g_Ant.GetViewImage(g_Trail));
    // repaint() draws at once, where update() would wait for the event loop.
    Form1->repaint();
}
