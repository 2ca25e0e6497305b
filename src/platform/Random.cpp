#include "platform/Random.h"

// Bit by bit from the lowest: a step of 2^k draws keeps the lower k bits of
// a full-period generator and flips bit k, so each bit where the states
// differ decides one bit of the distance.
std::uint32_t CRandom::DrawsBetween(std::uint32_t from, std::uint32_t to) {
    std::uint32_t multiplier = MULTIPLIER;
    std::uint32_t increment = INCREMENT;
    std::uint32_t distance = 0;
    for (std::uint32_t bit = 1; from != to && bit != 0; bit <<= 1) {
        if ((from & bit) != (to & bit)) {
            from = from * multiplier + increment;
            distance |= bit;
        }
        increment *= multiplier + 1;
        multiplier *= multiplier;
    }
    return distance;
}
