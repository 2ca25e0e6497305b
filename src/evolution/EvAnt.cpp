#include "evolution/EvAnt.h"

#include <cstring>
#include <string>

#include "core/Ant.h"
#include "core/GenFile.h"
#include "platform/Random.h"

std::uint8_t CEvAnt::RandomRule() {
    CDrawAhead draws(g_Random);
    return RandomRule(draws, CGenomeModuli(g_GenomeLength));
}

void CEvAnt::Randomize() {
    CDrawAhead draws(g_Random);
    Randomize(draws, CGenomeModuli(g_GenomeLength));
}

void CEvAnt::Randomize(CDrawAhead& draws, const CGenomeModuli& moduli) {
    for (std::int32_t i = 0; i < g_GenomeLength; ++i)
        m_pGenome[i] = RandomRule(draws, moduli);
}

void CEvAnt::CopyFrom(const CEvAnt& source) {
    std::memcpy(m_pGenome.get(), source.m_pGenome.get(), static_cast<std::size_t>(g_GenomeLength));
    m_nFitness = source.m_nFitness;
}

void CEvAnt::Mutate() {
    CDrawAhead draws(g_Random);
    const CMutation mutation = DrawMutation(draws, CGenomeModuli(g_GenomeLength));
    m_pGenome[mutation.m_Position] = mutation.m_Rule;
}

void CEvAnt::Crossover(const CEvAnt& first, const CEvAnt& second, CEvAnt& child) {
    CDrawAhead draws(g_Random);
    Crossover(first, second, child, draws);
}

namespace {
// The child's bytes are never the draws' own, which lets the draws stay in
// registers while the segments are copied.
void CrossInto(const std::uint8_t* first, const std::uint8_t* second,
               std::uint8_t* __restrict child, CDrawAhead& draws) {
    using CBlock = std::uint8_t __attribute__((vector_size(CEvAnt::SLACK)));
    // Draws a run at a time, so that a segment checks nothing but its length.
    constexpr int RUN = 8;
    const std::uint8_t* const parents[2] = {first, second};
    const std::int32_t length = g_GenomeLength;
    int parent = draws.Draw() % 2;
    std::int32_t i = 0;
    for (;;) {
        CDrawRun run = draws.Take(RUN);
        for (int k = 0; k < RUN; ++k) {
            const int segment = run.Draw() % 16;
            // Always a whole block with the used flags cleared: the next
            // segment overwrites what lies beyond this one, the slack what
            // lies beyond the genome.
            CBlock block;
            std::memcpy(&block, parents[parent] + i, sizeof block);
            block &= 0x7F;
            std::memcpy(child + i, &block, sizeof block);
            // The end is noticed only when a byte is due, so a segment that
            // fills the child exactly is followed by more length draws.
            if (segment > length - i) {
                draws.PutBack(RUN - 1 - k);
                return;
            }
            i += segment;
            parent ^= 1;
        }
    }
}
} // namespace

void CEvAnt::Crossover(const CEvAnt& first, const CEvAnt& second, CEvAnt& child,
                       CDrawAhead& draws) {
    CrossInto(first.m_pGenome.get(), second.m_pGenome.get(), child.m_pGenome.get(), draws);
}

void CEvAnt::WriteGenome(std::ostream& stream) const {
    const std::string text =
        FormatPackedGenome(m_pGenome.get(), g_GenomeLength / 8, g_MarkRuleUsage);
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}
