#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "evolution/EvAnt.h"

// Sorts positions 0 ... size - 1 of the list by falling fitness with the
// engine's quicksort, whose order of equal fitnesses a seeded run depends on.
// With a count, only positions 0 ... count - 1 are sure to hold what the
// whole sort puts there.
void SortByFitness(std::vector<CEvAnt*>& list, std::size_t count);
inline void SortByFitness(std::vector<CEvAnt*>& list) {
    SortByFitness(list, list.size());
}

// A population's fitnesses, each beside its individual's place, put in the
// order SortByFitness gives the individuals: the order depends on the
// fitnesses alone, and these are read without a pointer in between.
class CFitnessRanking {
public:
    struct CRanked {
        std::int32_t m_nFitness;
        std::int32_t m_nIndividual;
    };

    explicit CFitnessRanking(std::size_t size);

    // The first count ranks as SortByFitness gives them.
    void Rank(const std::vector<CEvAnt>& population, std::size_t count);
    // The place in the population of the individual at the rank.
    std::int32_t Individual(std::size_t rank) const { return m_List[rank].m_nIndividual; }

private:
    std::vector<CRanked> m_List;
};
