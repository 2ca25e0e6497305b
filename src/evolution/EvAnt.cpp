#include "evolution/EvAnt.h"

#include <cstring>
#include <string>

#include "core/Ant.h"
#include "core/GenFile.h"
#include "platform/Random.h"

std::uint8_t CEvAnt::RandomRule() {
    const int states = g_GenomeLength / 8;
    const int nextState = g_Random.Draw() % states;
    const int turn = g_Random.Draw() % 4;
    return static_cast<std::uint8_t>(nextState * 4 + turn);
}

void CEvAnt::Randomize() {
    for (std::int32_t i = 0; i < g_GenomeLength; ++i)
        m_pGenome[i] = RandomRule();
}

void CEvAnt::CopyFrom(const CEvAnt& source) {
    std::memcpy(m_pGenome.get(), source.m_pGenome.get(), static_cast<std::size_t>(g_GenomeLength));
    m_nFitness = source.m_nFitness;
}

void CEvAnt::Mutate() {
    const int position = g_Random.Draw() % g_GenomeLength;
    m_pGenome[position] = RandomRule();
}

void CEvAnt::Crossover(const CEvAnt& first, const CEvAnt& second, CEvAnt& child) {
    const CEvAnt* parent = g_Random.Draw() % 2 == 0 ? &first : &second;
    std::int32_t i = 0;
    for (;;) {
        const int length = g_Random.Draw() % 16;
        for (int k = 0; k < length; ++k) {
            // The end is noticed only when a byte is due, so a segment that
            // fills the child exactly is followed by more length draws.
            if (i == g_GenomeLength)
                return;
            child.m_pGenome[i] = parent->m_pGenome[i] & 0x7F;
            ++i;
        }
        parent = parent == &first ? &second : &first;
    }
}

void CEvAnt::WriteGenome(std::ostream& stream) const {
    const std::string text =
        FormatPackedGenome(m_pGenome.get(), g_GenomeLength / 8, g_MarkRuleUsage);
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}
