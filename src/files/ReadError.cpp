#include "files/ReadError.h"

#include "platform/Translation.h"

std::string CReadError::Describe() const {
    if (m_Line <= 0)
        return m_What + ".";
    return Tr("Zeile ") + std::to_string(m_Line) + ": " + m_What + ".";
}
