#pragma once
#include <cstdint>

// x % n for a draw x (0 ... 32767) and a divisor n of 1 ... 32768, without a
// division: x / n as a 32-bit fraction, whose product with n has the remainder
// in its top word. With both operands below 2^16 a 32-bit fraction is exact
// (the tests check every divisor the engine can use).
class CDrawModulo {
public:
    explicit CDrawModulo(std::uint32_t divisor)
        : m_nDivisor(divisor), m_Inverse(0xFFFFFFFFu / divisor + 1) {}

    int operator()(int draw) const {
        const std::uint32_t fraction = m_Inverse * static_cast<std::uint32_t>(draw);
        return static_cast<int>((static_cast<std::uint64_t>(fraction) * m_nDivisor) >> 32);
    }
    // The same remainder from 32-bit products only, which a vector unit makes
    // in every lane at once, where the 64-bit one needs shuffles: the top word
    // of fraction x divisor from its two halves' products. No product
    // overflows while the divisor is below 2^16.
    int InLanes(int draw) const {
        const std::uint32_t fraction = m_Inverse * static_cast<std::uint32_t>(draw);
        const std::uint32_t low = ((fraction & 0xFFFFu) * m_nDivisor) >> 16;
        return static_cast<int>(((fraction >> 16) * m_nDivisor + low) >> 16);
    }

private:
    std::uint32_t m_nDivisor;
    std::uint32_t m_Inverse; // 2^32 / divisor rounded up, 0 for 1
};
