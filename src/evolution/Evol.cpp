#include "evolution/Evol.h"

#include <algorithm>
#include <sstream>
#include <thread>

#include "core/Ant.h"
#include "evolution/EvolTab.h"
#include "evolution/ParameterFile.h"
#include "platform/Canvas.h"
#include "platform/Random.h"

namespace {
// A thread needs a share of a few milliseconds of walking before it gains
// more than waking it and bringing the fresh genomes to its cache cost, in
// time and in processor time; populations differ a hundredfold in steps per
// walk, so the steps decide, not the population.
constexpr std::int64_t STEPS_PER_THREAD = 1000000;
constexpr std::int32_t MIN_WALKS_PER_THREAD = 64;

int CompareFitness(const CEvAnt* a, const CEvAnt* b) {
    return b->m_nFitness - a->m_nFitness;
}

// Ranges that begin at or after count are left unsorted: sorting them would
// move nothing before count.
void QuickSort(std::vector<CEvAnt*>& list, int lo, int hi, int count) {
    int i = 0;
    do {
        i = lo;
        int j = hi;
        const CEvAnt* pivot = list[(lo + hi) / 2];
        do {
            while (CompareFitness(list[i], pivot) < 0)
                ++i;
            while (CompareFitness(list[j], pivot) > 0)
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

void SortByFitness(std::vector<CEvAnt*>& list, std::size_t count) {
    if (!list.empty() && count > 0)
        QuickSort(list, 0, static_cast<int>(list.size()) - 1, static_cast<int>(count));
}

CEvol::CEvol() {
    m_Pool.SetThreadCount(DefaultThreadCount());
}

int CEvol::DefaultThreadCount() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::string CEvol::RejectParameters(const CParameterValues& values, int states) {
    CParameterValues run = values;
    // The genome's states are the ones that run.
    run.numberAntStates = states;
    for (const CNumberParameter& parameter : NUMBER_PARAMETERS) {
        const std::int32_t value = run.*parameter.m_Member;
        if (value < parameter.m_Min || value > parameter.UpperLimit(run))
            return std::string(parameter.m_Caption) + " außerhalb " + RangeText(parameter);
    }
    if (values.startGenome > START_RANDOM || values.docuLevel > DOCU_STAGE_GENOMES)
        return "unbekannte Startgenom- oder Dokumentationsart";
    return {};
}

bool CEvol::Setup() {
    Release();
    if (!RejectParameters(g_Param, g_Gen.GetNumStates()).empty())
        return false;
    m_nPopulationSize = g_Param.populationSize;
    m_nNumberParents = g_Param.numberParents;
    g_Random.Seed(static_cast<std::uint32_t>(g_Param.randomSeed));
    g_GenomeLength = 8 * g_Gen.GetNumStates();
    m_pPopulation.resize(static_cast<std::size_t>(m_nPopulationSize));
    m_pParents.resize(static_cast<std::size_t>(m_nNumberParents));
    m_nPrevMaxFitness = 0;
    m_nMaxFitness = 0;
    m_nBestIndex = 0;
    m_pCurrentGenome = std::make_unique<CEvAnt>();
    for (int s = 0; s < g_Gen.GetNumStates(); ++s)
        for (int v = 0; v < ANT_VIEWS; ++v) {
            const CRule& rule = g_Gen.Rule(s, v);
            // The fast walk indexes by the next state without a check.
            ZORBEL_ASSERT(rule.m_NextState >= 0 && rule.m_NextState < g_Gen.GetNumStates(), "Evol");
            m_pCurrentGenome->Genome()[s * ANT_VIEWS + v] = PackRule(rule);
        }
    m_pFitnessCount.assign(static_cast<std::size_t>(g_Trail.GetStageCount()) + 1, 0);
    m_nSteps = 0;
    m_nLastWalkSteps = 0;
    m_DocuFiles.Begin(g_DocuDir);
    ClearPopulationGraph();
    return true;
}

void CEvol::Release() {
    m_pPopulation.clear();
    m_pParents.clear();
    m_pCurrentGenome.reset();
    m_pFitnessCount.clear();
    m_pSortList.clear();
    m_nPopulationSize = 0;
    m_nNumberParents = 0;
}

void CEvol::Reset() {
    Release();
    m_pPopCanvas = nullptr;
    m_Pool.SetThreadCount(DefaultThreadCount());
    m_bLiteralWalk = false;
    m_nSteps = 0;
    m_nLastWalkSteps = 0;
    m_nWalkThreads = 1;
    m_DocuFiles = CDocuFiles{};
    m_nMaxFitness = 0;
    m_nPrevMaxFitness = 0;
    m_nBestIndex = 0;
}

void CEvol::InitPopulation() {
    switch (g_Param.startGenome) {
    case START_CURRENT:
        for (CEvAnt& individual : m_pPopulation)
            individual.CopyFrom(*m_pCurrentGenome);
        break;
    case START_RANDOM: {
        CDrawAhead draws(g_Random);
        const CGenomeModuli moduli(g_GenomeLength);
        for (CEvAnt& individual : m_pPopulation)
            individual.Randomize(draws, moduli);
        break;
    }
    default:
        ZORBEL_ASSERT(false, "Evol");
    }
}

void CEvol::NextGeneration() {
    ClearPopulationGraph();
    g_Random.Draw();
    if (m_nNumberParents == 0) {
        InitPopulation();
        return;
    }
    Select();
    Reproduce();
    MutatePopulation();
}

void CEvol::Select() {
    m_pSortList.clear();
    for (CEvAnt& individual : m_pPopulation)
        m_pSortList.push_back(&individual);
    SortByFitness(m_pSortList, static_cast<std::size_t>(m_nNumberParents));
    ZORBEL_ASSERT(m_nNumberParents <= m_nPopulationSize, "Evol");
    for (std::int32_t k = 0; k < m_nNumberParents; ++k)
        m_pParents[k].CopyFrom(*m_pSortList[k]);
    m_pSortList.clear();
}

void CEvol::Reproduce() {
    if (m_nNumberParents == 1) {
        for (CEvAnt& individual : m_pPopulation)
            individual.CopyFrom(m_pParents[0]);
        return;
    }
    CDrawAhead draws(g_Random);
    const CDrawModulo parent(static_cast<std::uint32_t>(m_nNumberParents));
    for (CEvAnt& child : m_pPopulation) {
        int a = 0, b = 0;
        do {
            CDrawRun pair = draws.Take(2);
            a = parent(pair.Draw());
            b = parent(pair.Draw());
        } while (a == b);
        CEvAnt::Crossover(m_pParents[a], m_pParents[b], child, draws);
    }
}

void CEvol::MutatePopulation() {
    const std::int32_t mutations =
        m_nPopulationSize * g_GenomeLength * g_Param.mutationRatePercent / 100;
    CDrawAhead draws(g_Random);
    const CDrawModulo individual(static_cast<std::uint32_t>(m_nPopulationSize));
    const CGenomeModuli moduli(g_GenomeLength);
    // A batch drawn, then stored in the order drawn: stores into the genomes
    // could alias the draws and the population, and would hold up the draws.
    constexpr std::int32_t BATCH = 256;
    std::int32_t chosen[BATCH];
    CEvAnt::CMutation drawn[BATCH];
    for (std::int32_t done = 0; done < mutations; done += BATCH) {
        const std::int32_t count = std::min(BATCH, mutations - done);
        for (std::int32_t k = 0; k < count; ++k) {
            CDrawRun run = draws.Take(4); // individual, position, state, turn
            chosen[k] = individual(run.Draw());
            drawn[k] = CEvAnt::DrawMutation(run, moduli);
        }
        // Large populations outgrow the cache: all lines asked for first.
        std::uint8_t* target[BATCH];
        for (std::int32_t k = 0; k < count; ++k) {
            target[k] = m_pPopulation[chosen[k]].Genome() + drawn[k].m_Position;
            __builtin_prefetch(target[k], 1);
        }
        for (std::int32_t k = 0; k < count; ++k)
            *target[k] = drawn[k].m_Rule;
    }
}

std::int32_t CEvol::Evaluate() {
    m_nPrevMaxFitness = m_nMaxFitness;
    m_nMaxFitness = 0;
    m_nBestIndex = 0;
    if (m_bLiteralWalk)
        WalkLiterally();
    else
        WalkAll();
    for (std::int32_t i = 0; i < m_nPopulationSize; ++i) {
        const std::int32_t f = m_pPopulation[i].m_nFitness;
        ++m_pFitnessCount[f];
        if (f > m_nMaxFitness) {
            m_nBestIndex = i;
            m_nMaxFitness = f;
        }
    }
    return m_nMaxFitness;
}

namespace {
// What the walk of the last individual leaves behind.
void LeaveLastWalk(const CEvAnt& lastIndividual, const CWalkEnd& last, bool mark) {
    g_Gen.FromBytes(g_GenomeLength / 8, lastIndividual.Genome());
    g_Ant.Init();
    CStage stage;
    if (!g_Trail.GetFirstStage(stage))
        return;
    if (mark && stage.m_MaxSteps > 0)
        g_Gen.MarkModified();
    g_Ant.m_State = last.m_State;
    g_Ant.m_Row = last.m_Row;
    g_Ant.m_Col = last.m_Col;
    g_Ant.m_Heading = last.m_Heading;
    for (std::int32_t k = 0; k < last.m_StageIndex; ++k)
        g_Trail.GetNextStage(stage);
}
} // namespace

void CEvol::WalkLiterally() {
    const bool mark = g_MarkRuleUsage;
    CWalkEnd last;
    for (CEvAnt& individual : m_pPopulation)
        individual.m_nFitness =
            LiteralFitnessWalk(g_Trail, individual.Genome(), g_GenomeLength, mark, m_nSteps, last);
    LeaveLastWalk(m_pPopulation.back(), last, mark);
}

void CEvol::WalkAll() {
    m_Tables.Update(g_Trail);
    const bool mark = g_MarkRuleUsage;
    // The steps of the last evaluation foretell this one's: a generation
    // differs little from the one before.
    const std::int64_t useful =
        std::min<std::int64_t>({m_nLastWalkSteps / STEPS_PER_THREAD,
                                m_nPopulationSize / MIN_WALKS_PER_THREAD, m_Pool.ThreadCount()});
    const int threads = static_cast<int>(std::max<std::int64_t>(useful, 1));
    m_nWalkThreads = threads;
    // One slot per cache line, so that the threads do not share one.
    struct alignas(64) CSteps {
        std::int64_t m_nSteps = 0;
    };
    std::vector<CSteps> steps(static_cast<std::size_t>(threads));
    CWalkQueue queue(m_pPopulation.data(), m_pPopulation.data() + m_nPopulationSize, threads);
    CWalkEnd last;
    m_Pool.Run(threads, [&](int thread) {
        steps[thread].m_nSteps = WalkPopulation(m_Tables, queue, mark, last, thread);
    });
    m_nLastWalkSteps = 0;
    for (const CSteps& s : steps)
        m_nLastWalkSteps += s.m_nSteps;
    m_nSteps += m_nLastWalkSteps;

    LeaveLastWalk(m_pPopulation.back(), last, mark);
}

void CEvol::ClearPopulationGraph() {
    if (g_AccelerateEvolution || !m_pPopCanvas)
        return;
    m_pPopCanvas->BrushColor = clGray;
    m_pPopCanvas->FillRect(0, 0, m_pPopCanvas->Width(), m_pPopCanvas->Height());
}

void CEvol::DrawPopulation() {
    const std::int32_t stages = g_Trail.GetStageCount();
    if (stages == 0 || g_AccelerateEvolution || !m_pPopCanvas)
        return;
    const double w = m_pPopCanvas->Width();
    const double h = m_pPopCanvas->Height();
    m_pPopCanvas->PenColor = clYellow;
    for (std::int32_t i = 0; i < m_nPopulationSize; ++i) {
        const int x = static_cast<int>(w / m_nPopulationSize * i);
        const int y =
            static_cast<int>((1.0 - static_cast<double>(m_pPopulation[i].m_nFitness) / stages) * h);
        m_pPopCanvas->MoveTo(x, static_cast<int>(h));
        m_pPopCanvas->LineTo(x, y);
    }
}

void CEvol::DocumentGeneration(std::int32_t run) {
    switch (g_Param.docuLevel) {
    case DOCU_NONE:
    case DOCU_STATISTICS:
        break;
    case DOCU_MAX_FIT_GENOMES:
        if (m_nMaxFitness == g_Trail.GetStageCount())
            WriteBestGenome(run);
        break;
    case DOCU_STAGE_GENOMES:
        if (m_nMaxFitness > m_nPrevMaxFitness)
            WriteBestGenome(m_nMaxFitness);
        break;
    default:
        ZORBEL_ASSERT(false, "Evol");
    }
}

void CEvol::WriteBestGenome(std::int32_t number) {
    std::ostringstream genome;
    m_pPopulation[m_nBestIndex].WriteGenome(genome);
    m_DocuFiles.Save(GenomeFileName(number), genome.str());
}

void CEvol::BestToGenome() {
    g_Gen.FromBytes(g_GenomeLength / 8, m_pPopulation[m_nBestIndex].Genome());
}

void CEvol::WriteBlindHits() {
    if (m_nNumberParents != 0)
        return;
    std::ostringstream hits;
    for (std::size_t f = 0; f < m_pFitnessCount.size(); ++f)
        hits << "Fitness = " << f << ": " << m_pFitnessCount[f] << " Genome" << DOCU_LINE_END;
    m_DocuFiles.Save("blindHits.txt", hits.str());
}
