#pragma once
#include <cstdint>

// The one source of every random choice. Experiments are reproducible from
// their seed only because every operation makes a fixed sequence of draws.
class CRandom {
public:
    void Seed(std::uint32_t seed) {
        m_State = seed;
        Draw();
    }
    static constexpr std::uint32_t MULTIPLIER = 22695477u;
    static constexpr std::uint32_t INCREMENT = 1u;

    // A number from 0 to 32767.
    int Draw() {
        m_State = m_State * MULTIPLIER + INCREMENT;
        return Value(m_State);
    }
    // The draw that leaves the generator in this state.
    static int Value(std::uint32_t state) { return static_cast<int>((state >> 16) & 0x7FFFu); }
    std::uint32_t GetState() const { return m_State; }
    void SetState(std::uint32_t state) { m_State = state; }

private:
    std::uint32_t m_State = 0;
};

extern CRandom g_Random;
