#include "files/ReadError.h"

std::string CReadError::Describe() const {
    if (m_Line <= 0)
        return m_What + ".";
    return "Zeile " + std::to_string(m_Line) + ": " + m_What + ".";
}
