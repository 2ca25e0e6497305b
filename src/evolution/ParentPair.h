#pragma once
#include <cstdint>

#include "platform/DrawModulo.h"
#include "platform/Random.h"

// The parents a child of a generation was made from, by their places among
// the parents.
struct CParentPair {
    std::int32_t m_nFirst = 0;
    std::int32_t m_nSecond = 0;
};

// A child's two different parents from the draws at next: two draws picked
// by `pick`, again while they are the same; before every two, ready() sees
// that enough draws are there.
template <typename TReady>
[[gnu::always_inline]] inline CParentPair DrawParentPair(const CDrawModulo& pick,
                                                         const std::uint32_t*& next, TReady ready) {
    int a = 0, b = 0;
    do {
        ready();
        a = pick(CRandom::Value(next[0]));
        b = pick(CRandom::Value(next[1]));
        next += 2;
    } while (a == b);
    return {a, b};
}
