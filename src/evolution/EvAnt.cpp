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
// The child's bytes are never the draws' own, which lets the draws stay in
// registers while the segments are copied.
void CrossInto(const std::uint8_t* first, const std::uint8_t* second,
               std::uint8_t* __restrict child, std::int32_t length, CDrawAhead& draws) {
    using CBlock = std::uint8_t __attribute__((vector_size(CEvAnt::SLACK)));
    // Every draw ready at once, read in runs that check nothing but each
    // segment's length; what is left goes back only once per child. A run
    // has an even number of segments, so that each starts with the same
    // parent and its segments take the parents in turn.
    constexpr int RUN = 8;
    int ready = 0;
    CDrawRun run = draws.TakeReady(ready);
    // The first parent picked by index, not by a branch: the draw is a coin
    // toss no predictor learns.
    const int firstParent = run.Draw() % 2;
    const std::uint8_t* const pair[2] = {first, second};
    const std::uint8_t* const parents[2] = {pair[firstParent], pair[firstParent ^ 1]};
    int read = 1;
    // Machine words, so that no index is widened a segment.
    const std::ptrdiff_t end = length;
    std::ptrdiff_t i = 0;
    for (;;) {
        for (; read + RUN <= ready; read += RUN) {
#pragma GCC unroll 8
            for (int k = 0; k < RUN; ++k) {
                const std::ptrdiff_t next = i + run.Draw() % 16;
                // Always a whole block with the used flags cleared: the next
                // segment overwrites what lies beyond this one, the slack
                // what lies beyond the genome.
                CBlock block;
                std::memcpy(&block, parents[k % 2] + i, sizeof block);
                block &= 0x7F;
                std::memcpy(child + i, &block, sizeof block);
                // The end is noticed only when a byte is due, so a segment
                // that fills the child exactly is followed by more length draws.
                if (next > end) {
                    draws.PutBack(ready - read - k - 1);
                    return;
                }
                i = next;
            }
        }
        draws.PutBack(ready - read);
        run = draws.TakeReady(ready);
        read = 0;
    }
}
} // namespace

void CEvAnt::Crossover(const CEvAnt& first, const CEvAnt& second, CEvAnt& child,
                       CDrawAhead& draws) {
    ZORBEL_ASSERT(first.m_nLength == child.m_nLength && second.m_nLength == child.m_nLength,
                  "EvAnt");
    CrossInto(first.m_pGenome.get(), second.m_pGenome.get(), child.m_pGenome.get(), child.m_nLength,
              draws);
}

std::string CEvAnt::GenomeText(bool markUsed) const {
    return FormatPackedGenome(m_pGenome.get(), m_nLength / ANT_VIEWS, markUsed);
}
