#include "evolution/Evol.h"

#include <algorithm>
#include <cstring>

#include "evolution/ParameterFile.h"
#include "evolution/ShortCrossover.h"
#include "platform/Translation.h"
#include "platform/UsableCpus.h"
#include "platform/VectorClones.h"

namespace {
// A thread needs a share of a few milliseconds of walking before it gains
// more than waking it and bringing the fresh genomes to its cache cost, in
// time and in processor time; populations differ a hundredfold in steps per
// walk, so the steps decide, not the population.
constexpr std::int64_t STEPS_PER_THREAD = 1000000;
constexpr std::int32_t MIN_WALKS_PER_THREAD = 64;

// Individual, position, state, turn: the order of CEvAnt::DrawMutation after
// the individual's draw.
constexpr int MUTATION_DRAWS = 4;

struct CMutationModuli {
    CDrawModulo m_Draw[MUTATION_DRAWS];
};

// Every draw of a batch turned into its remainder in the order drawn, so that
// the divisors repeat along a vector's lanes and no lane waits on a shuffle.
ZORBEL_VECTOR_CLONES
void DrawMutations(const std::uint32_t* __restrict states, std::int32_t count,
                   CMutationModuli moduli, std::int32_t* __restrict remainders) {
    for (std::int32_t k = 0; k < count; ++k)
        for (int d = 0; d < MUTATION_DRAWS; ++d)
            remainders[MUTATION_DRAWS * k + d] =
                moduli.m_Draw[d].InLanes(CRandom::Value(states[MUTATION_DRAWS * k + d]));
}

} // namespace

int CEvol::DefaultThreadCount() {
    return UsableCpuCount();
}

std::string CEvol::RejectParameters(const CParameterValues& values, int states) {
    CParameterValues run = values;
    // The genome's states are the ones that run.
    run.numberAntStates = states;
    for (const CNumberParameter& parameter : NUMBER_PARAMETERS) {
        const std::int32_t value = run.*parameter.m_Member;
        if (value < parameter.m_Min || value > parameter.UpperLimit(run))
            return std::string(Tr(parameter.m_Caption)) + Tr(" außerhalb ") + RangeText(parameter);
    }
    if (values.startGenome > START_RANDOM || values.docuLevel > DOCU_STAGE_GENOMES)
        return Tr("unbekannte Startgenom- oder Dokumentationsart");
    return {};
}

CEvol::CEvol(const CExperimentSetup& setup)
    : m_nPopulationSize(setup.m_Values.populationSize),
      m_nNumberParents(setup.m_Values.numberParents),
      m_Ranking(static_cast<std::size_t>(setup.m_Values.populationSize)), m_Values(setup.m_Values),
      m_StartPopulation(setup.m_StartPopulation), m_nGenomeLength(ANT_VIEWS * setup.m_nStates),
      m_nStages(static_cast<std::int32_t>(setup.m_Trail.m_Stages.size())),
      m_bMarkRuleUsage(setup.m_bMarkRuleUsage) {
    ZORBEL_ASSERT(RejectParameters(setup.m_Values, setup.m_nStates).empty(), "Evol");
    m_Random.Seed(static_cast<std::uint32_t>(m_Values.randomSeed));
    m_pPopulation.reserve(static_cast<std::size_t>(m_nPopulationSize));
    for (std::int32_t i = 0; i < m_nPopulationSize; ++i)
        m_pPopulation.emplace_back(m_nGenomeLength);
    m_pParents.reserve(static_cast<std::size_t>(m_nNumberParents));
    for (std::int32_t i = 0; i < m_nNumberParents; ++i)
        m_pParents.emplace_back(m_nGenomeLength);
    for (CEvAnt& individual : m_pPopulation)
        m_Everyone.push_back(&individual);
    m_Origins.resize(static_cast<std::size_t>(m_nPopulationSize));
    m_ToWalk.reserve(static_cast<std::size_t>(m_nPopulationSize));
    m_pCurrentGenome = std::make_unique<CEvAnt>(m_nGenomeLength);
    for (std::int32_t i = 0; i < m_nGenomeLength; ++i) {
        // The fast walk indexes by the next state without a check.
        ZORBEL_ASSERT(UnpackRule(setup.m_StartRules[i]).m_NextState < setup.m_nStates, "Evol");
        m_pCurrentGenome->Genome()[i] = setup.m_StartRules[i];
    }
    ZORBEL_ASSERT(m_StartPopulation.empty() ||
                      m_StartPopulation.size() ==
                          static_cast<std::size_t>(m_nPopulationSize) * m_nGenomeLength,
                  "Evol");
    m_Trail.TakeDocument(setup.m_Trail);
    m_Tables.Update(m_Trail);
    m_pFitnessCount.assign(static_cast<std::size_t>(m_nStages) + 1, 0);
    m_Pool.SetThreadCount(DefaultThreadCount());
    m_DocuFiles.Begin(setup.m_DocuDir);
}

void CEvol::InitPopulation() {
    m_bBred = false;
    if (!m_StartPopulation.empty()) {
        // Copied, like a start genome: no draws.
        for (std::size_t i = 0; i < m_pPopulation.size(); ++i)
            std::memcpy(m_pPopulation[i].Genome(), &m_StartPopulation[i * m_nGenomeLength],
                        static_cast<std::size_t>(m_nGenomeLength));
        return;
    }
    switch (m_Values.startGenome) {
    case START_CURRENT:
        for (CEvAnt& individual : m_pPopulation)
            individual.CopyFrom(*m_pCurrentGenome);
        break;
    case START_RANDOM: {
        CDrawAhead draws(m_Random);
        const CGenomeModuli moduli(m_nGenomeLength);
        for (CEvAnt& individual : m_pPopulation)
            individual.Randomize(draws, moduli);
        break;
    }
    default:
        ZORBEL_ASSERT(false, "Evol");
    }
}

void CEvol::Freeze(CPopulationState& state) const {
    state.m_RandomState = m_Random.GetState();
    state.m_FitnessCounts = m_pFitnessCount;
    // Appended, not zeroed first: a population file must cost the experiment little.
    state.m_Genomes.clear();
    state.m_Genomes.reserve(m_pPopulation.size() * m_nGenomeLength);
    state.m_Fitness.clear();
    state.m_Fitness.reserve(m_pPopulation.size());
    for (const CEvAnt& individual : m_pPopulation) {
        state.m_Genomes.insert(state.m_Genomes.end(), individual.Genome(),
                               individual.Genome() + m_nGenomeLength);
        state.m_Fitness.push_back(individual.m_nFitness);
    }
}

void CEvol::Thaw(const CPopulationState& state) {
    ZORBEL_ASSERT(state.m_Fitness.size() == m_pPopulation.size(), "Evol");
    ZORBEL_ASSERT(state.m_FitnessCounts.size() == m_pFitnessCount.size(), "Evol");
    m_Random.SetState(state.m_RandomState);
    m_pFitnessCount = state.m_FitnessCounts;
    m_nMaxFitness = 0;
    m_nBestIndex = 0;
    for (std::size_t i = 0; i < m_pPopulation.size(); ++i) {
        CEvAnt& individual = m_pPopulation[i];
        std::memcpy(individual.Genome(), &state.m_Genomes[i * m_nGenomeLength],
                    static_cast<std::size_t>(m_nGenomeLength));
        individual.m_nFitness = state.m_Fitness[i];
        // The records only spare walks, so the next generation walks whole.
        individual.m_Walk = {};
        if (individual.m_nFitness > m_nMaxFitness) {
            m_nMaxFitness = individual.m_nFitness;
            m_nBestIndex = static_cast<std::int32_t>(i);
        }
    }
    m_bBred = false;
    m_bRecorded = false;
}

void CEvol::NextGeneration() {
    m_Random.Draw();
    if (m_nNumberParents == 0) {
        InitPopulation();
        return;
    }
    Select();
    Reproduce();
    MutatePopulation();
}

void CEvol::Select() {
    ZORBEL_ASSERT(m_nNumberParents <= m_nPopulationSize, "Evol");
    m_Ranking.Rank(m_pPopulation, static_cast<std::size_t>(m_nNumberParents));
    for (std::int32_t k = 0; k < m_nNumberParents; ++k)
        m_pParents[k].CopyFrom(m_pPopulation[m_Ranking.Individual(k)]);
}

void CEvol::Reproduce() {
    m_bBred = true;
    if (m_nNumberParents == 1) {
        for (CEvAnt& individual : m_pPopulation)
            individual.CopyFrom(m_pParents[0]);
        std::fill(m_Origins.begin(), m_Origins.end(), CParentPair{0, 0});
        return;
    }
    CDrawAhead draws(m_Random);
    const CDrawModulo parent(static_cast<std::uint32_t>(m_nNumberParents));
    if (CrossShortGenomes(m_pParents.data(), parent, m_pPopulation.data(), m_pPopulation.size(),
                          draws, m_Origins.data()))
        return;
    CEvAnt::CrossPopulation(m_pParents.data(), parent, m_pPopulation.data(), m_pPopulation.size(),
                            m_Origins.data(), draws);
}

void CEvol::MutatePopulation() {
    const std::int32_t mutations =
        m_nPopulationSize * m_nGenomeLength * m_Values.mutationRatePercent / 100;
    CDrawAhead draws(m_Random);
    const CGenomeModuli genome(m_nGenomeLength);
    // The turn's % 4 taken as a remainder too, so that all four lanes are alike.
    const CMutationModuli moduli{{CDrawModulo(static_cast<std::uint32_t>(m_nPopulationSize)),
                                  genome.m_Position, genome.m_State, CDrawModulo(4)}};
    // A batch drawn, then stored in the order drawn: stores into the genomes
    // could alias the draws and the population, and would hold up the draws.
    constexpr std::int32_t BATCH = CDrawAhead::BLOCK / MUTATION_DRAWS;
    std::int32_t remainders[CDrawAhead::BLOCK];
    CEvAnt* const population = m_pPopulation.data();
    for (std::int32_t done = 0; done < mutations; done += BATCH) {
        const std::int32_t count = std::min(BATCH, mutations - done);
        DrawMutations(draws.Take(count * MUTATION_DRAWS).States(), count, moduli, remainders);
        for (const std::int32_t* mutation = remainders;
             mutation != remainders + MUTATION_DRAWS * count; mutation += MUTATION_DRAWS)
            population[mutation[0]].Genome()[mutation[1]] =
                static_cast<std::uint8_t>(mutation[2] * 4 + mutation[3]);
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
    // Locals, which the counts' stores cannot alias, stay in registers.
    const CEvAnt* population = m_pPopulation.data();
    std::int32_t* counts = m_pFitnessCount.data();
    const std::int32_t size = m_nPopulationSize;
    std::int32_t best = 0, max = 0;
    for (std::int32_t i = 0; i < size; ++i) {
        const std::int32_t f = population[i].m_nFitness;
        ++counts[f];
        if (f > max) {
            best = i;
            max = f;
        }
    }
    m_nBestIndex = best;
    m_nMaxFitness = max;
    return max;
}

void CEvol::WalkLiterally() {
    CGen scratch;
    m_bRecorded = false;
    for (CEvAnt& individual : m_pPopulation) {
        individual.m_Walk = {};
        individual.m_nFitness =
            LiteralFitnessWalk(m_Trail, individual.Genome(), m_nGenomeLength, m_bMarkRuleUsage,
                               m_nSteps, m_LastWalkEnd, scratch);
    }
}

const std::vector<CEvAnt*>& CEvol::TakeRecordedWalks(std::int64_t& spared) {
    const std::int32_t blocks = CEvAnt::RecordLength(m_nGenomeLength) / CEvAnt::RECORD_BLOCK;
    const bool recordable = m_bWalkRecords && blocks > 0;
    // The parents hold records only if the walk before recorded.
    const bool fromRecords = recordable && m_bBred && m_bRecorded;
    spared = 0;
    if (fromRecords) {
        spared = TakeRepeatedWalks(m_pPopulation.data(), m_nPopulationSize, m_pParents.data(),
                                   m_Origins.data(), m_bMarkRuleUsage, m_ToWalk);
        m_Recording.Took(spared, blocks, m_nPopulationSize);
    }
    m_bRecorded = recordable && m_Recording.Records();
    return fromRecords ? m_ToWalk : m_Everyone;
}

void CEvol::WalkAll() {
    std::int64_t recorded = 0;
    const std::vector<CEvAnt*>& toWalk = TakeRecordedWalks(recorded);
    const auto walks = static_cast<std::int64_t>(toWalk.size());
    // The steps of the last evaluation foretell this one's: a generation
    // differs little from the one before.
    const std::int64_t useful = std::min<std::int64_t>(
        {m_nLastWalkSteps / STEPS_PER_THREAD, walks / MIN_WALKS_PER_THREAD, m_Pool.ThreadCount()});
    const int threads = static_cast<int>(std::max<std::int64_t>(useful, 1));
    m_nWalkThreads = threads;
    m_WalkSteps.assign(static_cast<std::size_t>(threads), CWalkSteps{});
    m_WalkQueue.Reset(toWalk.data(), toWalk.data() + walks, threads);
    CWalkEnd last;
    // Two captures fit the job's own storage: no allocation per walk.
    m_Pool.Run(threads, [this, &last](int thread) {
        m_WalkSteps[thread].m_nSteps =
            WalkPopulation(m_Tables, m_WalkQueue, m_bMarkRuleUsage, last, thread, m_bRecorded);
    });
    m_LastWalkEnd = last;
    m_nLastWalkSteps = 0;
    for (const CWalkSteps& s : m_WalkSteps)
        m_nLastWalkSteps += s.m_nSteps;
    m_nSteps += m_nLastWalkSteps + recorded;
}

void CEvol::DocumentGeneration(std::int32_t run) {
    switch (m_Values.docuLevel) {
    case DOCU_NONE:
    case DOCU_STATISTICS:
        break;
    case DOCU_MAX_FIT_GENOMES:
        if (m_nMaxFitness == m_nStages)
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
    m_DocuFiles.Save(GenomeFileName(number), Best().GenomeText(m_bMarkRuleUsage));
}

void CEvol::WriteBlindHits() {
    if (m_nNumberParents != 0)
        return;
    std::string hits;
    for (std::size_t f = 0; f < m_pFitnessCount.size(); ++f)
        hits += "Fitness = " + std::to_string(f) + ": " + std::to_string(m_pFitnessCount[f]) +
                " Genome" + std::string(DOCU_LINE_END);
    m_DocuFiles.Save(BLIND_HITS_FILE, hits);
}
