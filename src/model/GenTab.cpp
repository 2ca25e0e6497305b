#include "model/GenTab.h"

#include <algorithm>
#include <string>

#include "core/Ant.h"
#include "evolution/Parameter.h"
#include "model/TurnNames.h"
#include "platform/Assert.h"
#include "platform/Random.h"
#include "platform/Translation.h"

namespace {
int LastTopState() {
    return std::max(g_Gen.GetNumStates() - CGenPage::ROWS, 0);
}
} // namespace

CRule* CGenTab::CellRule(int n, int topState) {
    const int row = (n - 1) / ANT_VIEWS, view = (n - 1) % ANT_VIEWS;
    if (row >= g_Gen.GetNumStates())
        return nullptr;
    return &g_Gen.Rule(topState + row, view);
}

void CGenTab::Show() {
    SetTopState(0);
}

void CGenTab::CycleTurn(int n) {
    CRule* rule = CellRule(n, m_TopState);
    if (!rule)
        return;
    rule->m_Turn = static_cast<std::int8_t>((rule->m_Turn + 1) % 4);
    rule->m_Used = 0;
    g_Gen.MarkModified();
    Refresh();
}

void CGenTab::CycleNextState(int n) {
    CRule* rule = CellRule(n, m_TopState);
    if (!rule)
        return;
    rule->m_NextState = (rule->m_NextState + 1) % g_Gen.GetNumStates();
    rule->m_Used = 0;
    g_Gen.MarkModified();
    Refresh();
}

void CGenTab::SetTopState(int state) {
    m_TopState = state;
    Refresh();
}

void CGenTab::ScrollBy(int states) {
    const int top = std::clamp(m_TopState + states, 0, LastTopState());
    if (top != m_TopState)
        SetTopState(top);
}

void CGenTab::ChangeNumStates(int newCount) {
    ZORBEL_ASSERT(newCount > 0 && newCount <= MAX_STATES, "GenTab");
    if (newCount == g_Gen.GetNumStates())
        return;
    g_Gen.SetNumStates(newCount);
    Refresh();
    // The parameter page shows the new value when it is next shown.
    g_Param.numberAntStates = newCount;
}

void CGenTab::ZeroAllRules() {
    g_Gen.ZeroRules();
    g_Gen.MarkModified();
    Refresh();
}

void CGenTab::RandomRules() {
    g_Gen.RandomFill(g_Random);
    Refresh();
}

bool CGenTab::GridKey(EPageKey key) {
    if (key == EPageKey::Space || key == EPageKey::Enter) {
        key == EPageKey::Space ? CycleTurn(m_Page.m_Cursor) : CycleNextState(m_Page.m_Cursor);
        return true;
    }
    if (!IsArrow(key))
        return false;
    const CGridStep step = GridStep(key);
    const int row = (m_Page.m_Cursor - 1) / ANT_VIEWS + step.m_Row;
    const int col = (m_Page.m_Cursor - 1) % ANT_VIEWS + step.m_Col;
    if (col < 0 || col >= ANT_VIEWS)
        return true;
    if (row < 0 || row >= m_Page.m_nRows) {
        ScrollBy(step.m_Row);
        return true;
    }
    m_Page.m_Cursor = row * ANT_VIEWS + col + 1;
    Announce();
    return true;
}

bool CGenTab::PageKey(EPageKey key) {
    if (key == EPageKey::PageUp || key == EPageKey::Up)
        ScrollBy(-1);
    else if (key == EPageKey::PageDown || key == EPageKey::Down)
        ScrollBy(1);
    else
        return false;
    return true;
}

void CGenTab::Refresh() {
    CGenPage& page = m_Page;
    const int states = g_Gen.GetNumStates();
    // The scroll bar clamps its position to its new range.
    m_TopState = std::clamp(m_TopState, 0, LastTopState());
    for (int row = 0; row < CGenPage::ROWS; ++row)
        page.LabelGenState[row] = row < states ? std::to_string(m_TopState + row) : std::string();
    page.m_ScrollMax = LastTopState();
    page.m_ScrollPosition = m_TopState;
    page.m_SpinEditGenStates = states;
    page.m_nRows = std::min(states, CGenPage::ROWS);
    if ((page.m_Cursor - 1) / ANT_VIEWS >= page.m_nRows)
        page.m_Cursor =
            (std::max(page.m_nRows, 1) - 1) * ANT_VIEWS + (page.m_Cursor - 1) % ANT_VIEWS + 1;
    for (int n = 1; n <= CGenPage::CELLS; ++n) {
        CGenCell& cell = page.m_Cells[n - 1];
        const CRule* rule = CellRule(n, m_TopState);
        cell.m_bShown = rule != nullptr;
        if (!rule) {
            cell.LabelGen.clear();
            continue;
        }
        cell.m_Turn = rule->m_Turn;
        cell.LabelGen = std::to_string(rule->m_NextState);
        if (g_MarkRuleUsage && rule->m_Used)
            cell.LabelGen += '*';
    }
    Announce();
}

void CGenTab::Announce() {
    const int n = m_Page.m_Cursor;
    if (const CRule* rule = CellRule(n, m_TopState)) {
        const int state = m_TopState + (n - 1) / ANT_VIEWS, view = (n - 1) % ANT_VIEWS;
        m_Page.GridName =
            FillPlaceholders(Tr("Zustand %1, Sicht %2: %3, Folgezustand %4"),
                             {std::to_string(state), std::to_string(view), TurnName(rule->m_Turn),
                              std::to_string(rule->m_NextState)});
    }
    Changed();
}

void CGenTab::Changed() {
    if (m_OnChange)
        m_OnChange();
}
