#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Trail.h"
#include "evolution/Documentation.h"
#include "evolution/EvAnt.h"
#include "evolution/ExperimentSetup.h"
#include "evolution/FitnessSort.h"
#include "evolution/FitnessWalk.h"
#include "evolution/Parameter.h"
#include "evolution/ParentPair.h"
#include "evolution/PopulationState.h"
#include "evolution/WalkRecord.h"
#include "platform/Random.h"
#include "platform/WorkerPool.h"

// The genetic algorithm on one population: selection, crossover, mutation,
// fitness walks and the genome documentation files. Owns its generator,
// walk tables, values and population, so experiments run side by side.
class CEvol {
public:
    // Why the engine cannot run these values with a genome of so many states;
    // empty when it can.
    static std::string RejectParameters(const CParameterValues& values, int states);

    // Seeds the generator. The setup must be one RejectParameters accepts.
    explicit CEvol(const CExperimentSetup& setup);
    CEvol(const CEvol&) = delete;
    CEvol& operator=(const CEvol&) = delete;

    void InitPopulation();
    // The population, the generator and the figures of the documentation at
    // a generation boundary, into a frozen experiment's state.
    void Freeze(CPopulationState& state) const;
    // Takes them back from a state frozen from an experiment of the same
    // setup: the next generation is the one that experiment would have made.
    void Thaw(const CPopulationState& state);
    void NextGeneration();
    // Gives the best fitness.
    std::int32_t Evaluate();
    void DocumentGeneration(std::int32_t run);
    void WriteBlindHits();

    void Select();
    void Reproduce();
    void MutatePopulation();
    void WriteBestGenome(std::int32_t number);

    const CParameterValues& Values() const { return m_Values; }
    std::int32_t States() const { return m_nGenomeLength / ANT_VIEWS; }
    std::int32_t GenomeLength() const { return m_nGenomeLength; }
    std::int32_t StageCount() const { return m_nStages; }
    // The first individual of the highest fitness of the last evaluation.
    const CEvAnt& Best() const { return m_pPopulation[m_nBestIndex]; }
    // Where the walk of the last individual of the last evaluation stopped.
    const CWalkEnd& LastWalkEnd() const { return m_LastWalkEnd; }
    // The experiment's generator; a draw from outside changes what it draws next.
    const CRandom& Random() const { return m_Random; }
    CRandom& Random() { return m_Random; }

    // Rule marking may be switched between generations.
    void SetMarkRuleUsage(bool mark) { m_bMarkRuleUsage = mark; }
    bool MarkRuleUsage() const { return m_bMarkRuleUsage; }
    // Threads for walks long enough to share; 1 walks on the caller only.
    void SetThreadCount(int count) { m_Pool.SetThreadCount(count); }
    int ThreadCount() const { return m_Pool.ThreadCount(); }
    static int DefaultThreadCount();
    // Threads the walk of the last evaluation used.
    int WalkThreadCount() const { return m_nWalkThreads; }
    // The walk that follows every step of an ant, for comparison.
    void UseLiteralWalk(bool literal) { m_bLiteralWalk = literal; }
    // Whether a child that applies the rules of a parent's walk as the parent
    // did takes the parent's walk instead of walking; on unless switched off
    // to time the walk itself.
    void UseWalkRecords(bool use) { m_bWalkRecords = use; }
    // Ant steps of all walks since set-up, the ones taken from records included.
    std::int64_t StepCount() const { return m_nSteps; }
    // Steps the fast walk of the last evaluation made itself.
    std::int64_t WalkedStepCount() const { return m_nLastWalkSteps; }

    CDocuFiles& DocuFiles() { return m_DocuFiles; }
    const CDocuFiles& DocuFiles() const { return m_DocuFiles; }

    std::vector<CEvAnt> m_pPopulation;
    std::vector<CEvAnt> m_pParents;
    std::unique_ptr<CEvAnt> m_pCurrentGenome;
    std::int32_t m_nPopulationSize = 0;
    std::int32_t m_nNumberParents = 0;
    std::vector<std::int32_t> m_pFitnessCount;
    std::int32_t m_nMaxFitness = 0;
    std::int32_t m_nPrevMaxFitness = 0;
    std::int32_t m_nBestIndex = 0;

private:
    void WalkAll();
    void WalkLiterally();
    // Gives the children the walks their parents' records repeat and the
    // steps the records gave, decides whether the walks still to make
    // record, and gives the individuals still to walk.
    const std::vector<CEvAnt*>& TakeRecordedWalks(std::int64_t& spared);

    // The selection's order, kept so that it allocates once.
    CFitnessRanking m_Ranking;
    CParameterValues m_Values;
    // The setup's start population, empty for none.
    std::vector<std::uint8_t> m_StartPopulation;
    std::int32_t m_nGenomeLength;
    CRandom m_Random;
    // The literal walk's trail; the fast walk reads its tables.
    CTrail m_Trail;
    std::int32_t m_nStages;
    CWalkTables m_Tables;
    CWalkEnd m_LastWalkEnd;
    CWorkerPool m_Pool;
    bool m_bMarkRuleUsage;
    bool m_bLiteralWalk = false;
    bool m_bWalkRecords = true;
    // Whether the last walk recorded.
    bool m_bRecorded = false;
    CRecordingChoice m_Recording;
    // Whether the population is the children of m_pParents, each of the
    // pair in m_Origins.
    bool m_bBred = false;
    std::vector<CParentPair> m_Origins;
    // The population's individuals, and those that records do not spare.
    std::vector<CEvAnt*> m_Everyone;
    std::vector<CEvAnt*> m_ToWalk;
    std::int64_t m_nSteps = 0;
    std::int64_t m_nLastWalkSteps = 0;
    // One slot per cache line, so that the threads do not share one; kept
    // from walk to walk, so that a walk allocates none.
    struct alignas(64) CWalkSteps {
        std::int64_t m_nSteps = 0;
    };
    std::vector<CWalkSteps> m_WalkSteps;
    CWalkQueue m_WalkQueue;
    int m_nWalkThreads = 1;
    CDocuFiles m_DocuFiles;
};
