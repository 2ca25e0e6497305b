#include "model/SelfTab.h"

#include "core/Ant.h"
#include "core/Trail.h"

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

bool CSelf::Key(EPageKey key) {
    switch (key) {
    case EPageKey::Up:
        Move(0);
        return true;
    case EPageKey::Left:
        Move(1);
        return true;
    case EPageKey::Down:
        Move(2);
        return true;
    case EPageKey::Right:
        Move(3);
        return true;
    default:
        return false;
    }
}

void CSelf::Refresh() {
    g_Trail.DrawAnt(g_Ant.m_Row, g_Ant.m_Col);
    m_Page.m_Stage = StageTexts(m_Walk);
    m_Page.m_Heading = g_Ant.m_Heading;
    m_Page.m_View = g_Ant.GetView(g_Trail);
    if (m_OnChange)
        m_OnChange();
}
