#pragma once
#include <cstdint>
#include <functional>

#include "core/Gen.h"
#include "model/GenPage.h"
#include "model/PageKeys.h"

// The controller of the page "Genom": shows g_Gen four states at a time and
// changes it rule by rule. Both front ends forward their events here and
// show what Page() holds.
class CGenTab {
public:
    void Show();
    // Cells n = 1 ... 32; cells of rows beyond the number of states do nothing.
    void CycleTurn(int n);
    void CycleNextState(int n);
    void SetTopState(int state);
    void ChangeNumStates(int newCount);
    void ZeroAllRules();
    void RandomRules();
    void Refresh();
    // The rules' grid: the arrows move the rule cursor within the rows shown
    // (past the top or bottom row they move the view by a state), Space
    // turns the arrow and Enter advances the next state of the rule under
    // it. False for a key it leaves.
    bool GridKey(EPageKey key);
    // Anywhere else on the page: Page Up and Page Down, and the arrow keys
    // up and down, move the view by a state.
    bool PageKey(EPageKey key);
    // Names the rule under the grid's cursor for a screen reader:
    // "Zustand 2, Sicht 5: links, Folgezustand 3".
    void Announce();

    const CGenPage& Page() const { return m_Page; }
    void SetChangeHandler(std::function<void()> handler) { m_OnChange = std::move(handler); }

    std::int32_t m_TopState = 0;

private:
    // The rule that cell n shows, or none for a blank cell.
    static CRule* CellRule(int n, int topState);
    void ScrollBy(int states);
    void Changed();

    CGenPage m_Page;
    std::function<void()> m_OnChange;
};

extern CGenTab g_GenTab;
