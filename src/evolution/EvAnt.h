#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "evolution/ParentPair.h"
#include "platform/DrawAhead.h"
#include "platform/DrawModulo.h"

// The divisors of the operators' draws for the genome length, worked out
// once for many operations.
struct CGenomeModuli {
    explicit CGenomeModuli(std::int32_t length)
        : m_State(static_cast<std::uint32_t>(length / 8)),
          m_Position(static_cast<std::uint32_t>(length)) {}
    CDrawModulo m_State;
    CDrawModulo m_Position;
};

// One member of the population: a packed genome (byte 8 x state + view), the
// fitness of its last evaluation and what the walk behind it did. Every
// operator makes a fixed sequence of draws so that a seeded experiment
// repeats exactly.
class CEvAnt {
public:
    // Bytes past the genome, so that a crossover can copy every segment as
    // one block longer than any segment.
    static constexpr std::int32_t SLACK = 16;
    // The walk's record lies this far past the genome's first byte, so that a
    // walk reaches it from the genome's address without a register of its own.
    // Only genomes of up to six states have one: longer genomes differ from
    // their parents in too many rules their walks apply for records to pay.
    static constexpr std::int32_t RECORD_OFFSET = 64;
    static constexpr std::int32_t MOST_RECORDED = RECORD_OFFSET - SLACK;
    // length: bytes of the packed genome, 8 x the number of states.
    // The bytes are left uninitialised, as make_unique_for_overwrite would
    // leave them; not every standard library has it yet.
    explicit CEvAnt(std::int32_t length)
        : m_pGenome(new std::uint8_t[static_cast<std::size_t>(
              std::max(length + SLACK, RECORD_OFFSET + RecordLength(length)))]),
          m_nLength(length) {}
    CEvAnt(const CEvAnt&) = delete;
    CEvAnt& operator=(const CEvAnt&) = delete;
    CEvAnt(CEvAnt&&) = default;
    CEvAnt& operator=(CEvAnt&&) = default;

    // The forms with a generator draw from it one operation at a time; the
    // others take draws computed ahead, for many operations in a row.

    // Two draws: the next state first, then the turn.
    static std::uint8_t RandomRule(CRandom& random, std::int32_t length);
    template <typename TDraws>
    static std::uint8_t RandomRule(TDraws& draws, const CGenomeModuli& moduli) {
        const int nextState = moduli.m_State(draws.Draw());
        const int turn = draws.Draw() % 4;
        return static_cast<std::uint8_t>(nextState * 4 + turn);
    }
    void Randomize(CRandom& random);
    void Randomize(CDrawAhead& draws, const CGenomeModuli& moduli);
    // The genome, the fitness and the walk's record.
    void CopyFrom(const CEvAnt& source);
    // Three draws: the position, then a random rule for it.
    void Mutate(CRandom& random);
    // The same draws, for a caller that stores the rule later.
    struct CMutation {
        std::int32_t m_Position;
        std::uint8_t m_Rule;
    };
    template <typename TDraws>
    static CMutation DrawMutation(TDraws& draws, const CGenomeModuli& moduli) {
        const int position = moduli.m_Position(draws.Draw());
        return {position, RandomRule(draws, moduli)};
    }
    // One draw for the first parent, one per segment of 0 ... 15 bytes.
    static void Crossover(const CEvAnt& first, const CEvAnt& second, CEvAnt& child,
                          CRandom& random);
    static void Crossover(const CEvAnt& first, const CEvAnt& second, CEvAnt& child,
                          CDrawAhead& draws);
    // Every child crossed from two different parents drawn by `parent` (two
    // draws, again while they are the same), each pair going to origins, with
    // the draws of Crossover one child after the other.
    static void CrossPopulation(const CEvAnt* parents, const CDrawModulo& parent, CEvAnt* children,
                                std::size_t count, CParentPair* origins, CDrawAhead& draws);
    // The genome file text; used rules show "*" only with markUsed.
    std::string GenomeText(bool markUsed) const;

    std::uint8_t* Genome() { return m_pGenome.get(); }
    const std::uint8_t* Genome() const { return m_pGenome.get(); }
    std::int32_t Length() const { return m_nLength; }

    // What the fast walk of the genome did, so that a genome that agrees with
    // it on every rule it applied need not walk again: per rule the byte the
    // walk found with bit 7 set, 0 for a rule it did not apply, in whole
    // blocks of RECORD_BLOCK bytes so that its checks run on whole vectors
    // (none for a genome too long to have one); the walk's steps, below 0
    // while the record holds no walk, and the fitness it reached.
    static constexpr std::int32_t RECORD_BLOCK = 32;
    static constexpr std::int32_t RecordLength(std::int32_t length) {
        return length > MOST_RECORDED ? 0
                                      : (length + RECORD_BLOCK - 1) / RECORD_BLOCK * RECORD_BLOCK;
    }
    std::uint8_t* Record() { return m_pGenome.get() + RECORD_OFFSET; }
    const std::uint8_t* Record() const { return m_pGenome.get() + RECORD_OFFSET; }
    struct CWalkRecord {
        std::int64_t m_nSteps = -1;
        std::int32_t m_nFitness = 0;
    };

    std::unique_ptr<std::uint8_t[]> m_pGenome;
    std::int32_t m_nFitness = 0;
    CWalkRecord m_Walk;

private:
    std::int32_t m_nLength;
};
