#pragma once
#include <cstdint>
#include <memory>
#include <ostream>

// Bytes of every packed genome of the population: 8 x the number of states.
// Set by the evolution set-up before any individual exists.
extern std::int32_t g_GenomeLength;

// One member of the population: a packed genome (byte 8 x state + view) and
// the fitness of its last evaluation. Every operator makes a fixed sequence
// of draws so that a seeded experiment repeats exactly.
class CEvAnt {
public:
    CEvAnt() : m_pGenome(std::make_unique_for_overwrite<std::uint8_t[]>(g_GenomeLength)) {}
    CEvAnt(const CEvAnt&) = delete;
    CEvAnt& operator=(const CEvAnt&) = delete;
    CEvAnt(CEvAnt&&) = default;
    CEvAnt& operator=(CEvAnt&&) = default;

    // Two draws: the next state first, then the turn.
    static std::uint8_t RandomRule();
    void Randomize();
    void CopyFrom(const CEvAnt& source);
    // Three draws: the position, then a random rule for it.
    void Mutate();
    // One draw for the first parent, one per segment of 0 ... 15 bytes.
    static void Crossover(const CEvAnt& first, const CEvAnt& second, CEvAnt& child);
    // The genome file text; used rules show "*" only while rule marking is on.
    void WriteGenome(std::ostream& stream) const;

    std::uint8_t* Genome() { return m_pGenome.get(); }
    const std::uint8_t* Genome() const { return m_pGenome.get(); }

    std::unique_ptr<std::uint8_t[]> m_pGenome;
    std::int32_t m_nFitness = 0;
};
