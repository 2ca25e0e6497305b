#pragma once
#include <cstdint>

// The parents a child of a generation was made from, by their places among
// the parents.
struct CParentPair {
    std::int32_t m_nFirst = 0;
    std::int32_t m_nSecond = 0;
};
