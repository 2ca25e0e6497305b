#include "evolution/FitnessSort.h"

#include <utility>

#include "platform/Assert.h"

namespace {
std::int32_t FitnessOf(const CEvAnt* individual) {
    return individual->m_nFitness;
}
std::int32_t FitnessOf(const CFitnessRanking::CRanked& ranked) {
    return ranked.m_nFitness;
}

// Ranges that begin at or after count are left unsorted: sorting them would
// move nothing before count. Every step depends on the fitnesses alone.
template <typename T> void QuickSort(T* list, int lo, int hi, int count) {
    int i = 0;
    do {
        i = lo;
        int j = hi;
        const std::int32_t pivot = FitnessOf(list[(lo + hi) / 2]);
        do {
            while (FitnessOf(list[i]) > pivot)
                ++i;
            while (FitnessOf(list[j]) < pivot)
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

template <typename T> void SortFirst(std::vector<T>& list, std::size_t count) {
    if (!list.empty() && count > 0)
        QuickSort(list.data(), 0, static_cast<int>(list.size()) - 1, static_cast<int>(count));
}
} // namespace

void SortByFitness(std::vector<CEvAnt*>& list, std::size_t count) {
    SortFirst(list, count);
}

CFitnessRanking::CFitnessRanking(std::size_t size) : m_List(size) {}

void CFitnessRanking::Rank(const std::vector<CEvAnt>& population, std::size_t count) {
    ZORBEL_ASSERT(population.size() == m_List.size(), "FitnessSort");
    for (std::size_t i = 0; i < population.size(); ++i)
        m_List[i] = {population[i].m_nFitness, static_cast<std::int32_t>(i)};
    SortFirst(m_List, count);
}
