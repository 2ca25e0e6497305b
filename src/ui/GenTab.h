#pragma once
#include <cstdint>

#include "core/Gen.h"

class CCanvas;

// The controller of the page "Genom": shows g_Gen four states at a time and
// changes it rule by rule.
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
    // The picture of a turn code, or none for a code that is no turn.
    static const CCanvas* TurnPicture(int turn);
    void Refresh();
    // Names the rule under the grid's cursor for a screen reader:
    // "Zustand 2, Sicht 5: links, Folgezustand 3".
    void Announce();

    std::int32_t m_TopState = 0;

private:
    // The rule that cell n shows, or none for a blank cell.
    static CRule* CellRule(int n, int topState);
};

extern CGenTab g_GenTab;
