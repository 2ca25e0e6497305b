#pragma once
#include <cstdint>

// The one source of every random choice. Experiments are reproducible from
// their seed only because every operation makes a fixed sequence of draws.
class CRandom {
public:
    // A full-period generator: every one of the 2^32 states comes once per period.
    static constexpr std::uint32_t MULTIPLIER = 22695477u;
    static constexpr std::uint32_t INCREMENT = 1u;
    // A number depends on the state's lower 31 bits only, since bit 31 never
    // reaches the lower ones: states that differ in it alone draw the same
    // numbers for ever, and the numbers repeat after 2^31 draws.
    static constexpr std::uint32_t NUMBER_STATE_MASK = 0x7FFFFFFFu;
    static constexpr std::uint64_t NUMBER_PERIOD = std::uint64_t{1} << 31;

    void Seed(std::uint32_t seed) {
        m_State = seed;
        Draw();
    }

    // A number from 0 to 32767.
    int Draw() {
        m_State = m_State * MULTIPLIER + INCREMENT;
        return Value(m_State);
    }
    // The draw that leaves the generator in this state.
    static int Value(std::uint32_t state) { return static_cast<int>((state >> 16) & 0x7FFFu); }
    std::uint32_t GetState() const { return m_State; }
    void SetState(std::uint32_t state) { m_State = state; }
    // How many draws lead from one state to the other, modulo the period.
    static std::uint32_t DrawsBetween(std::uint32_t from, std::uint32_t to);

private:
    std::uint32_t m_State = 0;
};

extern CRandom g_Random;
