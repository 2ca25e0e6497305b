#include "model/UpDown.h"

int CUpDown::Press(bool up) {
    if (up ? m_Position >= m_Max : m_Position <= m_Min)
        return 0;
    m_Position += up ? 1 : -1;
    return up ? 1 : -1;
}
