#include "evolution/EvAnt.h"

#include <cstring>
#include <string>

#include "core/Gen.h"
#include "core/GenFile.h"
#include "platform/Assert.h"
#include "platform/Random.h"

std::uint8_t CEvAnt::RandomRule(CRandom& random, std::int32_t length) {
    CDrawAhead draws(random);
    return RandomRule(draws, CGenomeModuli(length));
}

void CEvAnt::Randomize(CRandom& random) {
    CDrawAhead draws(random);
    Randomize(draws, CGenomeModuli(m_nLength));
}

void CEvAnt::Randomize(CDrawAhead& draws, const CGenomeModuli& moduli) {
    for (std::int32_t i = 0; i < m_nLength; ++i)
        m_pGenome[i] = RandomRule(draws, moduli);
}

void CEvAnt::CopyFrom(const CEvAnt& source) {
    ZORBEL_ASSERT(source.m_nLength == m_nLength, "EvAnt");
    std::memcpy(m_pGenome.get(), source.m_pGenome.get(), static_cast<std::size_t>(m_nLength));
    m_nFitness = source.m_nFitness;
    m_Walk = source.m_Walk;
    if (m_Walk.m_nSteps >= 0)
        std::memcpy(Record(), source.Record(), static_cast<std::size_t>(RecordLength(m_nLength)));
}

void CEvAnt::Mutate(CRandom& random) {
    CDrawAhead draws(random);
    const CMutation mutation = DrawMutation(draws, CGenomeModuli(m_nLength));
    m_pGenome[mutation.m_Position] = mutation.m_Rule;
}

void CEvAnt::Crossover(const CEvAnt& first, const CEvAnt& second, CEvAnt& child, CRandom& random) {
    CDrawAhead draws(random);
    Crossover(first, second, child, draws);
}

namespace {
// A run has an even number of segments, so that each starts with the same
// parent and its segments take the parents in turn.
constexpr int RUN = 8;

// One draw for the first parent, then segments of 0 ... 15 bytes from the
// parents in turn until one runs past the child; the draws come from
// [next, end), which the caller keeps in registers from child to child. The
// child's bytes are never the draws' own.
[[gnu::always_inline]] inline void CrossChild(const std::uint8_t* first, const std::uint8_t* second,
                                              std::uint8_t* __restrict child, std::ptrdiff_t length,
                                              CDrawAhead& draws, const std::uint32_t*& next,
                                              const std::uint32_t*& end) {
    using CBlock = std::uint8_t __attribute__((vector_size(CEvAnt::SLACK)));
    // The first parent picked without a branch: the draw is a coin toss no
    // predictor learns.
    const auto a = reinterpret_cast<std::uintptr_t>(first);
    const auto b = reinterpret_cast<std::uintptr_t>(second);
    const std::uintptr_t swap =
        (a ^ b) & (0 - static_cast<std::uintptr_t>(CRandom::Value(*next++) % 2));
    const std::uint8_t* const parents[2] = {reinterpret_cast<const std::uint8_t*>(a ^ swap),
                                            reinterpret_cast<const std::uint8_t*>(b ^ swap)};
    std::ptrdiff_t i = 0;
    for (;;) {
        for (; end - next >= RUN; next += RUN) {
#pragma GCC unroll 8
            for (int k = 0; k < RUN; ++k) {
                const std::ptrdiff_t following = i + CRandom::Value(next[k]) % 16;
                // Always a whole block with the used flags cleared: the next
                // segment overwrites what lies beyond this one, the slack
                // what lies beyond the genome.
                CBlock block;
                std::memcpy(&block, parents[k % 2] + i, sizeof block);
                block &= 0x7F;
                std::memcpy(child + i, &block, sizeof block);
                // The end is noticed only when a byte is due, so a segment
                // that fills the child exactly is followed by more length draws.
                if (following > length) {
                    next += k + 1;
                    return;
                }
                i = following;
            }
        }
        draws.RetakeReady(next, end);
    }
}
} // namespace

void CEvAnt::Crossover(const CEvAnt& first, const CEvAnt& second, CEvAnt& child,
                       CDrawAhead& draws) {
    ZORBEL_ASSERT(first.m_nLength == child.m_nLength && second.m_nLength == child.m_nLength,
                  "EvAnt");
    const std::uint32_t* next = nullptr;
    const std::uint32_t* end = nullptr;
    draws.RetakeReady(next, end);
    CrossChild(first.Genome(), second.Genome(), child.Genome(), child.m_nLength, draws, next, end);
    draws.PutBack(static_cast<int>(end - next));
}

void CEvAnt::CrossPopulation(const CEvAnt* parents, const CDrawModulo& parent, CEvAnt* children,
                             std::size_t count, CParentPair* origins, CDrawAhead& draws) {
    const CDrawModulo pick = parent; // a copy, which the children's bytes cannot alias
    const std::ptrdiff_t length = count > 0 ? children[0].m_nLength : 0;
    ZORBEL_ASSERT(count == 0 || parents[0].m_nLength == length, "EvAnt");
    const std::uint32_t* next = nullptr;
    const std::uint32_t* end = nullptr;
    draws.RetakeReady(next, end);
    for (std::size_t c = 0; c < count; ++c) {
        const CParentPair pair = DrawParentPair(pick, next, [&] {
            // The pair and the first parent.
            if (end - next < 3) [[unlikely]]
                draws.RetakeReady(next, end);
        });
        origins[c] = pair;
        CrossChild(parents[pair.m_nFirst].Genome(), parents[pair.m_nSecond].Genome(),
                   children[c].Genome(), length, draws, next, end);
    }
    draws.PutBack(static_cast<int>(end - next));
}

std::string CEvAnt::GenomeText(bool markUsed) const {
    return FormatPackedGenome(m_pGenome.get(), m_nLength / ANT_VIEWS, markUsed);
}
