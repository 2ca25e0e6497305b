#pragma once

// An up-down control's range and position: a press moves the position by one
// within the range, without wrapping. The position may be set outside the
// range; a press then only moves it back towards the range.
struct CUpDown {
    int m_Min = 0;
    int m_Max = 0;
    int m_Position = 0;
    bool m_bEnabled = false;

    // +1 or -1 as the press moved the position, 0 when it could not move.
    int Press(bool up);
};
