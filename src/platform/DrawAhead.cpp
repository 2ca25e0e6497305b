#include "platform/DrawAhead.h"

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

void CDrawAhead::Refill() {
    if (m_nFilled > 0)
        m_State = m_States[m_nFilled - 1];
    std::uint32_t state = m_State;
    for (int k = 0; k < LANES; ++k) {
        state = state * CRandom::MULTIPLIER + CRandom::INCREMENT;
        m_States[k] = state;
    }
    for (int k = LANES; k < BLOCK; ++k)
        m_States[k] = m_States[k - LANES] * LANE_JUMP.m_Multiplier + LANE_JUMP.m_Increment;
    m_nNext = 0;
    m_nFilled = BLOCK;
}
