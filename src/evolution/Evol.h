#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "evolution/Documentation.h"
#include "evolution/EvAnt.h"
#include "evolution/FitnessWalk.h"
#include "evolution/Parameter.h"
#include "platform/WorkerPool.h"

class CCanvas;

// The genetic algorithm on one population: set-up from g_Param, selection,
// crossover, mutation, fitness walks on g_Trail, the population graph and
// the documentation files under g_DocuDir.
class CEvol {
public:
    CEvol();

    // Why the engine cannot run these values with a genome of so many states;
    // empty when it can.
    static std::string RejectParameters(const CParameterValues& values, int states);

    // Seeds the generator and replaces everything held before. False (and
    // the engine left empty) for values the engine cannot run.
    bool Setup();
    void Release();
    // Empty, with the settings of a new process.
    void Reset();
    bool IsSetUp() const { return m_pCurrentGenome != nullptr; }

    void InitPopulation();
    void NextGeneration();
    // Gives the best fitness. Leaves g_Gen, g_Ant and the trail's current
    // stage as the walk of the last individual left them.
    std::int32_t Evaluate();
    void DrawPopulation();
    void ClearPopulationGraph();
    void DocumentGeneration(std::int32_t run);
    // The first individual of the highest fitness of the last evaluation.
    void BestToGenome();
    void WriteBlindHits();

    void Select();
    void Reproduce();
    void MutatePopulation();
    void WriteBestGenome(std::int32_t number);

    // The population graph's surface; none means nothing is drawn.
    void AttachPopulationCanvas(CCanvas* canvas) { m_pPopCanvas = canvas; }
    // Threads for walks long enough to share; 1 walks on the caller only.
    void SetThreadCount(int count) { m_Pool.SetThreadCount(count); }
    int ThreadCount() const { return m_Pool.ThreadCount(); }
    static int DefaultThreadCount();
    // Threads the walk of the last evaluation used.
    int WalkThreadCount() const { return m_nWalkThreads; }
    // The walk that follows every step of g_Ant, for comparison.
    void UseLiteralWalk(bool literal) { m_bLiteralWalk = literal; }
    // Ant steps of all walks since set-up.
    std::int64_t StepCount() const { return m_nSteps; }

    CDocuFiles& DocuFiles() { return m_DocuFiles; }

    std::vector<CEvAnt> m_pPopulation;
    std::vector<CEvAnt> m_pParents;
    std::unique_ptr<CEvAnt> m_pCurrentGenome;
    std::int32_t m_nPopulationSize = 0;
    std::int32_t m_nNumberParents = 0;
    std::vector<std::int32_t> m_pFitnessCount;
    std::vector<CEvAnt*> m_pSortList;
    std::int32_t m_nMaxFitness = 0;
    std::int32_t m_nPrevMaxFitness = 0;
    std::int32_t m_nBestIndex = 0;

private:
    void WalkAll();
    void WalkLiterally();

    CCanvas* m_pPopCanvas = nullptr;
    CWalkTables m_Tables;
    CWorkerPool m_Pool;
    bool m_bLiteralWalk = false;
    std::int64_t m_nSteps = 0;
    std::int64_t m_nLastWalkSteps = 0;
    int m_nWalkThreads = 1;
    CDocuFiles m_DocuFiles;
};

extern CEvol g_Evol;

// Sorts positions 0 ... size - 1 of the list by falling fitness with the
// engine's quicksort, whose order of equal fitnesses a seeded run depends on.
// With a count, only positions 0 ... count - 1 are sure to hold what the
// whole sort puts there.
void SortByFitness(std::vector<CEvAnt*>& list, std::size_t count);
inline void SortByFitness(std::vector<CEvAnt*>& list) {
    SortByFitness(list, list.size());
}
