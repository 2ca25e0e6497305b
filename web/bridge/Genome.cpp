// The page "Genom": its events go to the window's controller, and the page
// shows what the controller leaves in its page, four states at a time.
#include "Bridge.h"
#include "model/GenTab.h"

ZORBEL_EXPORT void GenomeShow() {
    g_GenTab.Show();
}

// Cells n = 1 ... 32, as the window numbers them.
ZORBEL_EXPORT void GenomeTurn(int n) {
    g_GenTab.CycleTurn(n);
}

ZORBEL_EXPORT void GenomeNextState(int n) {
    g_GenTab.CycleNextState(n);
}

// The scroll bar's new position: the state of the first row.
ZORBEL_EXPORT void GenomeTopState(int state) {
    g_GenTab.SetTopState(state);
}

// The number of states, as the spin edit permits it: 1 ... 32.
ZORBEL_EXPORT void GenomeNumStates(int states) {
    if (states >= 1 && states <= MAX_STATES)
        g_GenTab.ChangeNumStates(states);
}

ZORBEL_EXPORT void GenomeZero() {
    g_GenTab.ZeroAllRules();
}

ZORBEL_EXPORT void GenomeRandom() {
    g_GenTab.RandomRules();
}

// A key of the rules' grid, or of the page around it; 1 when it was taken.
ZORBEL_EXPORT int GenomeGridKey(const char* name) {
    return g_GenTab.GridKey(PageKeyOfName(name)) ? 1 : 0;
}

ZORBEL_EXPORT int GenomePageKey(const char* name) {
    return g_GenTab.PageKey(PageKeyOfName(name)) ? 1 : 0;
}

enum EGenomeValue : int {
    VALUE_SCROLL_MAX,
    VALUE_TOP_STATE,
    VALUE_STATES,
    VALUE_ROWS,
    VALUE_CURSOR
};

ZORBEL_EXPORT int GenomeValue(int what) {
    const CGenPage& page = g_GenTab.Page();
    switch (what) {
    case VALUE_SCROLL_MAX:
        return page.m_ScrollMax;
    case VALUE_TOP_STATE:
        return page.m_ScrollPosition;
    case VALUE_STATES:
        return page.m_SpinEditGenStates;
    case VALUE_ROWS:
        return page.m_nRows;
    default:
        return page.m_Cursor;
    }
}

// Cell n's turn code, or -1 for a cell beyond the number of states.
ZORBEL_EXPORT int GenomeCellTurn(int n) {
    const CGenCell& cell = g_GenTab.Page().m_Cells[static_cast<std::size_t>(n - 1)];
    return cell.m_bShown ? cell.m_Turn : -1;
}

// 0: cell n's number, 1: the state of row n - 1, 2: what a screen reader says
// of the rule under the cursor.
ZORBEL_EXPORT int GenomeText(int what, int n) {
    const CGenPage& page = g_GenTab.Page();
    switch (what) {
    case 0:
        return SetResult(page.m_Cells[static_cast<std::size_t>(n - 1)].LabelGen);
    case 1:
        return SetResult(page.LabelGenState[static_cast<std::size_t>(n - 1)]);
    default:
        return SetResult(page.GridName);
    }
}
