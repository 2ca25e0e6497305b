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

private:
    std::uint32_t m_nDivisor;
    std::uint32_t m_Inverse; // 2^32 / divisor rounded up, 0 for 1
};
