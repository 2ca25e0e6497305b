#include "evolution/EvAnt.h"

#include <cstring>
#include <string>

#include "core/Gen.h"
#include "core/GenFile.h"
#include "platform/Random.h"

extern bool g_MarkRuleUsage;

std::int32_t g_GenomeLength = 0;

namespace {
constexpr int MAX_GENOME_BYTES = MAX_STATES * ANT_VIEWS;
}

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

void CEvAnt::Crossover(const CEvAnt& first, const CEvAnt& second, CEvAnt& child,
                       CDrawAhead& draws) {
    // The segments first, then the copies: stores into the child could
    // alias the draws, and would make every draw wait for the last copy.
    std::uint16_t start[MAX_GENOME_BYTES + 1];
    std::uint8_t from[MAX_GENOME_BYTES + 1];
    const std::int32_t length = g_GenomeLength;
    int segments = 0;
    int parent = draws.Draw() % 2;
    std::int32_t i = 0;
    for (;;) {
        const int segment = draws.Draw() % 16;
        start[segments] = static_cast<std::uint16_t>(i);
        from[segments] = static_cast<std::uint8_t>(parent);
        // The end is noticed only when a byte is due, so a segment that
        // fills the child exactly is followed by more length draws.
        if (segment > length - i)
            break;
        // An empty segment leaves its place to the next one.
        segments += segment > 0;
        i += segment;
        parent ^= 1;
    }
    ++segments;

    using CBlock = std::uint8_t __attribute__((vector_size(SLACK)));
    const std::uint8_t* const parents[2] = {first.m_pGenome.get(), second.m_pGenome.get()};
    std::uint8_t* const out = child.m_pGenome.get();
    for (int k = 0; k < segments; ++k) {
        // Always a whole block with the used flags cleared: the next segment
        // overwrites what lies beyond this one, the slack what lies beyond
        // the genome.
        CBlock block;
        std::memcpy(&block, parents[from[k]] + start[k], sizeof block);
        block &= 0x7F;
        std::memcpy(out + start[k], &block, sizeof block);
    }
}

void CEvAnt::WriteGenome(std::ostream& stream) const {
    const std::string text =
        FormatPackedGenome(m_pGenome.get(), g_GenomeLength / 8, g_MarkRuleUsage);
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}
