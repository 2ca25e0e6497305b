#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "evolution/EvAnt.h"

// A population's fitnesses, each beside its individual's place, sorted by
// falling fitness with the engine's quicksort, whose order of equal
// fitnesses a seeded run depends on; read without a pointer in between.
class CFitnessRanking {
public:
    struct CRanked {
        std::int32_t m_nFitness;
        std::int32_t m_nIndividual;
    };

    explicit CFitnessRanking(std::size_t size);

    // The first count ranks as the whole sort gives them; the ranks after
    // them are left partly sorted.
    void Rank(const std::vector<CEvAnt>& population, std::size_t count);
    // The place in the population of the individual at the rank.
    std::int32_t Individual(std::size_t rank) const { return m_List[rank].m_nIndividual; }

private:
    std::vector<CRanked> m_List;
};
