#include "model/TestPage.h"

#include "core/Ant.h"
#include "core/Gen.h"
#include "core/Trail.h"
#include "model/TurnNames.h"
#include "platform/Translation.h"

namespace {
const CRule& NextRule() {
    return g_Gen.Rule(g_Ant.m_State, g_Ant.GetView(g_Trail));
}
} // namespace

void CTestPage::Show() {
    m_bRunning = false;
    Reset();
}

void CTestPage::PageShown(EPage page) {
    if (page == EPage::Test)
        Show();
    else if (page == EPage::Trail || page == EPage::Self)
        m_bRunning = false;
}

void CTestPage::Reset() {
    g_Ant.Init();
    g_Trail.ResetAntTrace();
    g_Gen.ClearUsedFlags();
    m_Walk.Start(g_Trail);
}

bool CTestPage::Step() {
    g_Ant.Step(g_Trail, g_Gen, g_MarkRuleUsage);
    if (g_MarkRuleUsage)
        g_Gen.MarkModified();
    return m_Walk.CountStep(g_Trail, g_Ant.m_Row, g_Ant.m_Col);
}

void CTestPage::PressStep() {
    m_bRunning = false;
    Step();
}

void CTestPage::Tick() {
    if (m_bRunning && Step())
        m_bRunning = false;
}

std::string CTestPage::ReachedText() const {
    if (!m_Walk.m_bHasStage)
        return {};
    return FillPlaceholders(Tr("erreicht: %1 von %2"), {std::to_string(m_Walk.m_nReached),
                                                        std::to_string(g_Trail.GetStageCount())});
}

std::string CTestPage::RuleNumberText() const {
    return std::to_string(g_Ant.m_State) + " / " + std::to_string(g_Ant.GetView(g_Trail));
}

std::string CTestPage::NextTurnText() const {
    return MoveName(NextRule().m_Turn);
}

int CTestPage::NextState() const {
    return NextRule().m_NextState;
}
