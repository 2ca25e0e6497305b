#pragma once
#include <array>
#include <string>

#include "core/Gen.h"

// One rule cell of the page "Genom": its turn picture and next-state number.
struct CGenCell {
    // False for a cell beyond the number of states: plain gray, no number.
    bool m_bShown = false;
    std::int32_t m_Turn = 0;
    // The next state, with "*" behind a used rule while usage is marked.
    std::string LabelGen;
};

// The page "Genom" as its controller leaves it: what the window and the web
// page show, four states at a time.
struct CGenPage {
    static constexpr int ROWS = 4;
    static constexpr int CELLS = ROWS * ANT_VIEWS;

    std::array<std::string, ROWS> LabelGenState;
    // ScrollBarGenStates runs from 0 to this; its position is the top state.
    int m_ScrollMax = 0;
    int m_ScrollPosition = 0;
    int m_SpinEditGenStates = 4;
    // Cell n = 1 ... 32 is element n - 1.
    std::array<CGenCell, CELLS> m_Cells;
    // The rows that show rules, and the keyboard's rule cursor within them.
    int m_nRows = 0;
    int m_Cursor = 1;
    // What a screen reader says of the rule under the cursor.
    std::string GridName;
};
