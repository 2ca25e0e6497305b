#include "evolution/FitnessWalk.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/Ant.h"
#include "evolution/EvAnt.h"
#include "evolution/WalkRecord.h"

namespace {
constexpr int HEADINGS = 4;
// Four walks cover the latency of a step and still fit the registers.
constexpr int LANES = 4;

int Cell(int row, int col) {
    return row * SIZE_FIELD + col;
}

// One cell on in the heading, as the ant moves.
int Neighbour(int cell, int heading) {
    CAnt ant;
    ant.m_Row = cell / SIZE_FIELD;
    ant.m_Col = cell % SIZE_FIELD;
    ant.m_Heading = static_cast<std::int8_t>(heading);
    ant.TurnAndMove(0);
    return Cell(ant.m_Row, ant.m_Col);
}

// Entry bits: 0-1 heading, 2-11 cell, 16-18 view.
// A walk in progress adds the state in bits 19-23, so that bits 16 and up
// are the index of the rule to apply: state x 8 + view.
constexpr std::uint32_t HEADING_MASK = 3;
constexpr std::uint32_t CELL_MASK = 0xFFC;
constexpr int CELL_SHIFT = 2;
constexpr int VIEW_SHIFT = 16;
constexpr int STATE_SHIFT = VIEW_SHIFT + 1; // the rule holds the state in bits 2-6
constexpr std::uint64_t ONE_STEP = std::uint64_t{1} << 32;
constexpr int GENOME_BYTES = MAX_STATES * ANT_VIEWS;

std::uint32_t PoseKey(int cell, int heading) {
    return static_cast<std::uint32_t>(cell) << CELL_SHIFT | static_cast<std::uint32_t>(heading);
}

std::uint64_t Progress(std::int32_t stage, std::int32_t leftAfterStep) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(leftAfterStep)) << 32 |
           static_cast<std::uint32_t>(stage);
}

// The progress after a step onto the cell: the next stage's when the cell is
// the stage's, one step less of the budget otherwise. Short walks reach their
// stages in no order a predictor learns, so this is a conditional move; the
// compiler makes a select written in C++ a branch or several instructions.
std::uint64_t Advance(std::uint64_t progress, std::uint32_t cell, const std::uint32_t* keys,
                      const std::uint64_t* reached) {
    const std::uint32_t stage = static_cast<std::uint32_t>(progress);
    std::uint64_t next = progress - ONE_STEP;
#if defined(__x86_64__)
    asm("cmpl %[key], %[cell]\n\tcmove %[hit], %[next]"
        : [next] "+r"(next)
        : [key] "m"(keys[stage]), [cell] "r"(cell), [hit] "m"(reached[stage])
        : "cc");
#else
    const std::uint64_t hit = -static_cast<std::uint64_t>(cell == keys[stage]);
    next = (reached[stage] & hit) | (next & ~hit);
#endif
    return next;
}

// Walks the individuals in interleaved lanes. The step loop works on local
// arrays indexed only by constants, so the compiler keeps them in registers.
template <int Lanes, bool Mark, bool Record> class CWalker {
public:
    CWalker(const CWalkTables& tables, CWalkQueue& queue, int part, CWalkEnd& last)
        : m_Next(tables.m_Next.data()), m_pKeys(tables.m_Keys.data()),
          m_pProgress(tables.m_Progress.data()),
          m_nStages(static_cast<std::int32_t>(tables.m_Keys.size()) - 1),
          m_Start(tables.m_StartEntry), m_Queue(queue), m_nPart(part), m_pLast(queue.Last()),
          m_Last(last) {}

    std::int64_t Run() {
        for (int i = 0; i < Lanes; ++i)
            Begin(i);
        // Other threads may have taken every walk.
        if (m_nActive == 0)
            return 0;
        std::uint32_t lane[Lanes];
        std::uint64_t progress[Lanes];
        std::uint8_t* genome[Lanes];
#pragma GCC unroll 16
        for (int i = 0; i < Lanes; ++i) {
            lane[i] = m_Lanes.m_Lane[i];
            genome[i] = m_Lanes.m_pGenome[i];
            progress[i] = m_Lanes.m_Progress[i];
        }
        const std::uint32_t* const next = m_Next;
        const std::uint32_t* const keys = m_pKeys;
        const std::uint64_t* const reached = m_pProgress + 1;
        // One step of every lane a round; a lane whose walk ends at a step
        // starts the next walk there and then, for the next round.
        for (;;) {
            ++m_Round;
#pragma GCC unroll 16
            for (int i = 0; i < Lanes; ++i) {
                std::uint8_t* const rule = &genome[i][lane[i] >> VIEW_SHIFT];
                const std::uint32_t r = *rule;
                const auto applied = static_cast<std::uint8_t>(r | 0x80);
                if constexpr (Mark)
                    *rule = applied;
                if constexpr (Record)
                    rule[CEvAnt::RECORD_OFFSET] = applied;
                lane[i] = next[(lane[i] & CELL_MASK) | ((lane[i] + r) & HEADING_MASK)] |
                          (r & 0x7C) << STATE_SHIFT;
                progress[i] = Advance(progress[i], lane[i] & CELL_MASK, keys, reached);
                if (static_cast<std::int64_t>(progress[i]) >= 0) [[likely]]
                    continue;
                // Restart's usual case, kept in the loop's registers: another
                // individual of the block follows. A parked lane's walk does
                // not end, so the lane has an individual.
                CEvAnt* const individual = m_pIndividual[i];
                if (individual != m_pLast && m_pNext != m_pEnd) [[likely]] {
                    const auto fitness = static_cast<std::int32_t>(progress[i]);
                    individual->m_nFitness = fitness;
                    if constexpr (Record) {
                        individual->m_Walk = {m_Round - m_Begun[i], fitness};
                        m_Begun[i] = m_Round;
                    }
                    CEvAnt* const following = *m_pNext++;
                    m_pIndividual[i] = following;
                    genome[i] = following->Genome();
                    lane[i] = m_Start;
                    progress[i] = m_pProgress[0];
                } else {
                    m_Lanes.m_Lane[i] = lane[i];
                    m_Lanes.m_Progress[i] = progress[i];
                    if (!Restart(i))
                        return m_Steps;
                    lane[i] = m_Lanes.m_Lane[i];
                    genome[i] = m_Lanes.m_pGenome[i];
                    progress[i] = m_Lanes.m_Progress[i];
                }
            }
        }
    }

private:
    // Finishes the lane's walk, which ended in this round, and starts the
    // next one in it; false when no walk is left.
    [[gnu::noinline]] bool Restart(int i) {
        Finish(i);
        Begin(i);
        return m_nActive > 0;
    }

    // Starts the next individual's walk in the lane, or parks the lane on a
    // walk that does not end when none is left.
    void Begin(int i) {
        m_Lanes.m_Lane[i] = m_Start;
        m_Begun[i] = m_Round;
        if (m_pNext == m_pEnd) {
            if (!m_Queue.Take(m_nPart, m_pNext, m_pEnd))
                return Park(i);
            for (CEvAnt* const* taken = m_pNext; taken != m_pEnd; ++taken)
                if constexpr (Record)
                    ClearRecord(**taken);
                else
                    (*taken)->m_Walk = {};
        }
        ++m_nActive;
        m_pIndividual[i] = *m_pNext++;
        m_Lanes.m_pGenome[i] = m_pIndividual[i]->Genome();
        m_Lanes.m_Progress[i] = m_pProgress[0];
    }

    // Keeps the lane on a walk that does not end.
    void Park(int i) {
        // The lane's walks followed one another from the first round on.
        m_Steps += m_Round;
        m_pIndividual[i] = nullptr;
        m_Lanes.m_Progress[i] = Progress(m_nStages, std::numeric_limits<std::int32_t>::max());
        m_Lanes.m_pGenome[i] = m_Parked;
    }

    void Finish(int i) {
        CEvAnt* const individual = m_pIndividual[i];
        if (!individual)
            return;
        --m_nActive;
        const std::int32_t reached = static_cast<std::int32_t>(m_Lanes.m_Progress[i] & 0xFFFFFFFF);
        individual->m_nFitness = reached;
        if constexpr (Record)
            individual->m_Walk = {m_Round - m_Begun[i], reached};
        if (individual == m_pLast) {
            const std::uint32_t lane = m_Lanes.m_Lane[i];
            const std::uint32_t cell = (lane & CELL_MASK) >> CELL_SHIFT;
            m_Last.m_State = static_cast<std::int32_t>(lane >> (STATE_SHIFT + 2));
            m_Last.m_Row = static_cast<std::int32_t>(cell) / SIZE_FIELD;
            m_Last.m_Col = static_cast<std::int32_t>(cell) % SIZE_FIELD;
            m_Last.m_Heading = static_cast<std::int8_t>(lane & HEADING_MASK);
            // After the last stage the trail stays on it.
            m_Last.m_StageIndex = std::min(reached, m_nStages - 1);
        }
    }

    const std::uint32_t* m_Next;
    const std::uint32_t* m_pKeys;
    const std::uint64_t* m_pProgress;
    std::int32_t m_nStages;
    std::uint32_t m_Start;
    CWalkQueue& m_Queue;
    int m_nPart;
    // The individuals taken from the queue and not yet walked.
    CEvAnt* const* m_pNext = nullptr;
    CEvAnt* const* m_pEnd = nullptr;
    const CEvAnt* m_pLast;
    CWalkEnd& m_Last;
    std::int64_t m_Steps = 0;
    std::int64_t m_Round = 0;
    int m_nActive = 0;
    CEvAnt* m_pIndividual[Lanes];
    // The round before each lane's walk made its first step.
    std::int64_t m_Begun[Lanes] = {};
    std::uint8_t m_Parked[CEvAnt::RECORD_OFFSET + GENOME_BYTES] = {};

    // The lanes as the last walk to end left them.
    struct CLanes {
        std::uint32_t m_Lane[Lanes]; // an entry with the state
        // Negative when the walk has ended.
        std::uint64_t m_Progress[Lanes];
        std::uint8_t* m_pGenome[Lanes];
    } m_Lanes;
};
} // namespace

void CWalkTables::Update(const CTrail& trail) {
    if (m_bBuilt && std::memcmp(m_Marks, trail.Marks(), sizeof m_Marks) == 0 &&
        m_Stages == trail.Stages())
        return;
    std::memcpy(m_Marks, trail.Marks(), sizeof m_Marks);
    m_Stages = trail.Stages();
    auto entry = [&trail](int cell, int heading) {
        const int view = trail.GetView(cell / SIZE_FIELD, cell % SIZE_FIELD, heading);
        return PoseKey(cell, heading) | static_cast<std::uint32_t>(view) << VIEW_SHIFT;
    };
    for (int cell = 0; cell < SIZE_FIELD * SIZE_FIELD; ++cell)
        for (int heading = 0; heading < HEADINGS; ++heading)
            m_Next[PoseKey(cell, heading)] = entry(Neighbour(cell, heading), heading);
    m_StartEntry = entry(Cell(0, 0), 0);
    m_Keys.clear();
    m_Progress.clear();
    for (const CStage& stage : m_Stages) {
        m_Keys.push_back(PoseKey(Cell(stage.m_Row, stage.m_Col), 0));
        // A budget below 0 allows no step, as one of 0 does.
        m_Progress.push_back(Progress(static_cast<std::int32_t>(m_Progress.size()),
                                      std::max(stage.m_MaxSteps, 0) - 1));
    }
    m_Keys.push_back(~0u);
    m_Progress.push_back(Progress(static_cast<std::int32_t>(m_Progress.size()), -1));
    // What a step towards the stage that cannot be reached would reach: never
    // taken, but loaded by the conditional move of a parked lane's step.
    m_Progress.push_back(m_Progress.back());
    m_bBuilt = true;
}

void CWalkQueue::Reset(CEvAnt* const* begin, CEvAnt* const* end, int parts) {
    m_pBegin = begin;
    m_nCount = end - begin;
    m_nParts = std::max(parts, 1);
    if (m_nParts > m_nCapacity) {
        m_pParts = std::make_unique<CPart[]>(static_cast<std::size_t>(m_nParts));
        m_nCapacity = m_nParts;
    }
    for (int p = 0; p < m_nParts; ++p) {
        m_pParts[p].m_nNext.store(m_nCount * p / m_nParts, std::memory_order_relaxed);
        m_pParts[p].m_nEnd = m_nCount * (p + 1) / m_nParts;
    }
}

bool CWalkQueue::Take(int part, CEvAnt* const*& first, CEvAnt* const*& last) {
    for (int k = 0; k < m_nParts; ++k) {
        CPart& from = m_pParts[(part + k) % m_nParts];
        if (from.m_nNext.load(std::memory_order_relaxed) >= from.m_nEnd)
            continue;
        // Alone, a walker takes everything at once.
        const std::ptrdiff_t block = m_nParts == 1 ? m_nCount : BLOCK;
        const std::ptrdiff_t next = from.m_nNext.fetch_add(block, std::memory_order_relaxed);
        if (next >= from.m_nEnd)
            continue;
        first = m_pBegin + next;
        last = m_pBegin + std::min(next + block, from.m_nEnd);
        return true;
    }
    return false;
}

std::int64_t WalkPopulation(const CWalkTables& tables, CWalkQueue& queue, bool markUsed,
                            CWalkEnd& last, int part, bool record) {
    if (static_cast<std::int64_t>(tables.m_Progress[0]) < 0) {
        // No walk makes a step.
        CEvAnt* const* first = nullptr;
        CEvAnt* const* end = nullptr;
        while (queue.Take(part, first, end))
            for (CEvAnt* const* individual = first; individual != end; ++individual) {
                ClearRecord(**individual);
                (*individual)->m_nFitness = 0;
                (*individual)->m_Walk = {0, 0};
            }
        return 0;
    }
    if (record)
        return markUsed ? CWalker<LANES, true, true>(tables, queue, part, last).Run()
                        : CWalker<LANES, false, true>(tables, queue, part, last).Run();
    return markUsed ? CWalker<LANES, true, false>(tables, queue, part, last).Run()
                    : CWalker<LANES, false, false>(tables, queue, part, last).Run();
}

std::int32_t LiteralFitnessWalk(const CTrail& trail, std::uint8_t* genome, std::int32_t length,
                                bool markUsed, std::int64_t& steps, CWalkEnd& end) {
    CGen scratch;
    return LiteralFitnessWalk(trail, genome, length, markUsed, steps, end, scratch);
}

std::int32_t LiteralFitnessWalk(const CTrail& trail, std::uint8_t* genome, std::int32_t length,
                                bool markUsed, std::int64_t& steps, CWalkEnd& end, CGen& gen) {
    gen.FromBytes(length / 8, genome);
    CAnt ant;
    ant.Init();
    end = CWalkEnd{};
    const std::vector<CStage>& stages = trail.Stages();
    if (stages.empty())
        return 0;
    const std::int32_t lastStage = static_cast<std::int32_t>(stages.size()) - 1;
    std::int32_t fitness = 0;
    std::int32_t stageIndex = 0;
    std::int32_t stageSteps = 0;
    // A copy, so that the marks a step writes cannot alias it.
    CStage stage = stages[0];
    while (stageSteps < stage.m_MaxSteps) {
        ant.Step(trail, gen, markUsed);
        ++stageSteps;
        ++steps;
        if (ant.m_Row == stage.m_Row && ant.m_Col == stage.m_Col) {
            ++fitness;
            if (stageIndex == lastStage)
                break;
            stage = stages[++stageIndex];
            stageSteps = 0;
        }
    }
    gen.ToBytes(length / 8, genome);
    end = CWalkEnd{ant.m_State, ant.m_Row, ant.m_Col, ant.m_Heading, stageIndex};
    return fitness;
}
