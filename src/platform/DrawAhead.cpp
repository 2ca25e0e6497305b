#include "platform/DrawAhead.h"

#include <algorithm>
#include <array>

#include "platform/VectorClones.h"

namespace {
constexpr int LANES = CDrawAhead::LANES;

// Steps of the generator as one, state x multiplier + increment, for 1 ...
// LANES steps; the last one is the jump of every lane.
struct CJumps {
    std::array<std::uint32_t, LANES> m_Multiplier{};
    std::array<std::uint32_t, LANES> m_Increment{};
};
constexpr CJumps Jumps() {
    CJumps jumps;
    std::uint32_t multiplier = 1, increment = 0;
    for (int k = 0; k < LANES; ++k) {
        multiplier *= CRandom::MULTIPLIER;
        increment = increment * CRandom::MULTIPLIER + CRandom::INCREMENT;
        jumps.m_Multiplier[k] = multiplier;
        jumps.m_Increment[k] = increment;
    }
    return jumps;
}
constexpr CJumps JUMPS = Jumps();

// The count states that follow from, each lane's first one jumped to at once.
ZORBEL_VECTOR_CLONES
void FillStates(std::uint32_t from, std::uint32_t* __restrict states, int count) {
    const int first = std::min(count, LANES);
    for (int k = 0; k < first; ++k)
        states[k] = from * JUMPS.m_Multiplier[k] + JUMPS.m_Increment[k];
    const std::uint32_t multiplier = JUMPS.m_Multiplier[LANES - 1];
    const std::uint32_t increment = JUMPS.m_Increment[LANES - 1];
    for (int k = LANES; k < count; ++k)
        states[k] = states[k - LANES] * multiplier + increment;
}
} // namespace

void CDrawAhead::Refill() {
    const int left = m_nFilled - m_nNext;
    if (m_nNext > 0)
        m_State = m_States[m_nNext - 1];
    std::copy(m_States + m_nNext, m_States + m_nFilled, m_States);
    FillStates(left > 0 ? m_States[left - 1] : m_State, m_States + left, BLOCK - left);
    m_nNext = 0;
    m_nFilled = BLOCK;
}
