#pragma once
#include <cstdint>

#include "platform/Random.h"

// The draws of a generator computed a block ahead and given out in the same
// order. Within a block each of eight interleaved sequences jumps eight steps
// at once (state x a^8 + c_8), so the states do not wait on one another.
// Nothing else may draw from the generator meanwhile; at the end it stands
// after the last draw given out, as if every draw had been made by it.
class CDrawAhead {
public:
    explicit CDrawAhead(CRandom& random) : m_Random(random), m_State(random.GetState()) {}
    CDrawAhead(const CDrawAhead&) = delete;
    CDrawAhead& operator=(const CDrawAhead&) = delete;
    ~CDrawAhead() { m_Random.SetState(m_nNext == 0 ? m_State : m_States[m_nNext - 1]); }

    int Draw() {
        if (m_nNext == m_nFilled) [[unlikely]]
            Refill();
        return static_cast<int>((m_States[m_nNext++] >> 16) & 0x7FFFu);
    }

    static constexpr int BLOCK = 256;

private:
    void Refill();

    CRandom& m_Random;
    std::uint32_t m_State; // before the block
    int m_nNext = 0;
    int m_nFilled = 0;
    alignas(64) std::uint32_t m_States[BLOCK];
};
