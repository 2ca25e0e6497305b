#include "platform/DrawAhead.h"

#include <algorithm>

namespace {
constexpr int LANES = 8;

// Steps of the generator as one: state x multiplier + increment.
struct CJump {
    std::uint32_t m_Multiplier = 1;
    std::uint32_t m_Increment = 0;
};
constexpr CJump Jump(int steps) {
    CJump jump;
    for (int k = 0; k < steps; ++k) {
        jump.m_Multiplier *= CRandom::MULTIPLIER;
        jump.m_Increment = jump.m_Increment * CRandom::MULTIPLIER + CRandom::INCREMENT;
    }
    return jump;
}
constexpr CJump LANE_JUMP = Jump(LANES);
} // namespace

// Eight states to a multiplication on processors that have it. The clones'
// resolver runs while the program is being loaded, before ThreadSanitizer's
// runtime is ready, so that build keeps the one default version.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_THREAD__)
__attribute__((target_clones("avx2", "default")))
#endif
void CDrawAhead::Refill() {
    const int left = m_nFilled - m_nNext;
    if (m_nNext > 0)
        m_State = m_States[m_nNext - 1];
    std::copy(m_States + m_nNext, m_States + m_nFilled, m_States);
    std::uint32_t state = left > 0 ? m_States[left - 1] : m_State;
    for (int k = left; k < LANES; ++k) {
        state = state * CRandom::MULTIPLIER + CRandom::INCREMENT;
        m_States[k] = state;
    }
    for (int k = std::max(left, LANES); k < BLOCK; ++k)
        m_States[k] = m_States[k - LANES] * LANE_JUMP.m_Multiplier + LANE_JUMP.m_Increment;
    m_nNext = 0;
    m_nFilled = BLOCK;
}
