#pragma once
#include <cstdint>

#include "lab/figures/RunTable.h"
#include "platform/Random.h"

// A run of the seed's experiment that begins after so many draws, in the
// state they leave, as the engine records it.
inline CRunRecord RunAfter(std::int32_t seed, std::uint64_t draws, std::int32_t generations,
                           bool succeeded) {
    CRandom random;
    random.SetState(static_cast<std::uint32_t>(seed));
    for (std::uint64_t k = 0; k < draws; ++k)
        random.Draw();
    return {generations, succeeded, random.GetState(), draws};
}

// A run of the seed's experiment that begins in this state, after the draws that lead there.
inline CRunRecord RunInState(std::int32_t seed, std::uint32_t state, std::int32_t generations,
                             bool succeeded) {
    return {generations, succeeded, state,
            CRandom::DrawsBetween(static_cast<std::uint32_t>(seed), state)};
}
