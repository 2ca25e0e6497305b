#include "evolution/FitnessSort.h"

#include <utility>

#include "platform/Assert.h"

namespace {
using CRanked = CFitnessRanking::CRanked;

// Ranges that begin at or after count are left unsorted: sorting them would
// move nothing before count. Every step depends on the fitnesses alone.
void QuickSort(CRanked* list, int lo, int hi, int count) {
    int i = 0;
    do {
        i = lo;
        int j = hi;
        const std::int32_t pivot = list[(lo + hi) / 2].m_nFitness;
        do {
            while (list[i].m_nFitness > pivot)
                ++i;
            while (list[j].m_nFitness < pivot)
                --j;
            if (i <= j) {
                std::swap(list[i], list[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (lo < j)
            QuickSort(list, lo, j, count);
        lo = i;
    } while (i < hi && i < count);
}
} // namespace

CFitnessRanking::CFitnessRanking(std::size_t size) : m_List(size) {}

void CFitnessRanking::Rank(const std::vector<CEvAnt>& population, std::size_t count) {
    ZORBEL_ASSERT(population.size() == m_List.size(), "FitnessSort");
    for (std::size_t i = 0; i < population.size(); ++i)
        m_List[i] = {population[i].m_nFitness, static_cast<std::int32_t>(i)};
    if (!m_List.empty() && count > 0)
        QuickSort(m_List.data(), 0, static_cast<int>(m_List.size()) - 1, static_cast<int>(count));
}
