#include "evolution/FitnessWalk.h"

#include <algorithm>
#include <cstring>

#include "core/Ant.h"
#include "evolution/EvAnt.h"
#include "model/Globals.h"

namespace {
constexpr int HEADINGS = 4;
constexpr int LANES = 8;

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

// One walk in progress.
struct CLane {
    std::uint32_t m_Entry = 0;
    // The stage being walked to; the number of stages reached is its index.
    const CWalkTables::CTarget* m_pTarget = nullptr;
    std::uint32_t m_StateBase = 0; // state x 8
    std::uint8_t* m_pGenome = nullptr;
    std::uint32_t m_Steps = 0; // since the last stage reached
    CEvAnt* m_pIndividual = nullptr;
    std::uint32_t m_Walked = 0;
};

class CWalker {
public:
    CWalker(const CWalkTables& tables, CEvAnt* begin, CEvAnt* end, CWalkEnd& last)
        : m_Next(tables.m_Next.data()), m_pTargets(tables.m_Targets.data()),
          m_nStages(static_cast<std::int32_t>(tables.m_Targets.size()) - 1),
          m_Start(tables.m_StartEntry), m_pNext(begin), m_pEnd(end), m_pLast(end - 1),
          m_Last(last) {}

    template <bool Mark> std::int64_t Run() {
        CLane lanes[LANES];
        int active = 0;
        for (CLane& lane : lanes)
            active += Begin(lane);
        while (active == LANES) {
            for (CLane& lane : lanes)
                if (!Step<Mark>(lane)) [[unlikely]] {
                    Finish(lane);
                    active -= 1 - Begin(lane);
                }
        }
        // The last few walks, without refilling.
        for (CLane& lane : lanes)
            if (lane.m_pIndividual) {
                while (Step<Mark>(lane))
                    ;
                Finish(lane);
            }
        return m_Steps;
    }

private:
    // Starts the next individual's walk in the lane; false when none is left.
    bool Begin(CLane& lane) {
        if (m_pNext == m_pEnd) {
            lane.m_pIndividual = nullptr;
            return false;
        }
        lane.m_pIndividual = m_pNext++;
        lane.m_pGenome = lane.m_pIndividual->Genome();
        lane.m_pTarget = m_pTargets;
        lane.m_Entry = m_Start;
        lane.m_StateBase = 0;
        lane.m_Steps = 0;
        lane.m_Walked = 0;
        return true;
    }

    // One step; false when the walk has ended. Reaching a stage moves on to
    // the next one without a branch; after the last comes a stage of budget 0.
    template <bool Mark> bool Step(CLane& lane) {
        const std::uint32_t index = lane.m_StateBase | (lane.m_Entry & 7);
        const std::uint32_t rule = lane.m_pGenome[index];
        if constexpr (Mark)
            lane.m_pGenome[index] = static_cast<std::uint8_t>(rule | 0x80);
        lane.m_StateBase = (rule & 0x7C) << 1;
        const std::uint32_t pose = lane.m_Entry >> 3;
        lane.m_Entry = m_Next[(pose & ~3u) | ((pose + rule) & 3)];
        const std::uint32_t hit =
            static_cast<std::int32_t>(lane.m_Entry >> 5) == lane.m_pTarget->m_Cell;
        lane.m_pTarget += hit;
        lane.m_Steps = (lane.m_Steps + 1) & (hit - 1);
        ++lane.m_Walked;
        return static_cast<std::int32_t>(lane.m_Steps) < lane.m_pTarget->m_MaxSteps;
    }

    void Finish(CLane& lane) {
        m_Steps += lane.m_Walked;
        const std::int32_t reached = static_cast<std::int32_t>(lane.m_pTarget - m_pTargets);
        lane.m_pIndividual->m_nFitness = reached;
        if (lane.m_pIndividual == m_pLast) {
            const std::uint32_t pose = lane.m_Entry >> 3;
            m_Last.m_State = static_cast<std::int32_t>(lane.m_StateBase >> 3);
            m_Last.m_Row = static_cast<std::int32_t>(pose >> 2) / SIZE_FIELD;
            m_Last.m_Col = static_cast<std::int32_t>(pose >> 2) % SIZE_FIELD;
            m_Last.m_Heading = static_cast<std::int8_t>(pose & 3);
            // After the last stage the trail stays on it.
            m_Last.m_StageIndex = std::min(reached, m_nStages - 1);
        }
        lane.m_pIndividual = nullptr;
    }

    const std::uint16_t* m_Next;
    const CWalkTables::CTarget* m_pTargets;
    std::int32_t m_nStages;
    std::uint16_t m_Start;
    CEvAnt* m_pNext;
    CEvAnt* m_pEnd;
    CEvAnt* m_pLast;
    CWalkEnd& m_Last;
    std::int64_t m_Steps = 0;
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
        return static_cast<std::uint16_t>((cell * HEADINGS + heading) * 8 + view);
    };
    for (int cell = 0; cell < SIZE_FIELD * SIZE_FIELD; ++cell)
        for (int heading = 0; heading < HEADINGS; ++heading)
            m_Next[cell * HEADINGS + heading] = entry(Neighbour(cell, heading), heading);
    m_StartEntry = entry(Cell(0, 0), 0);
    m_Targets.clear();
    for (const CStage& stage : m_Stages)
        m_Targets.push_back(CTarget{Cell(stage.m_Row, stage.m_Col), stage.m_MaxSteps});
    m_Targets.push_back(CTarget{-1, 0});
    m_bBuilt = true;
}

std::int64_t WalkPopulation(const CWalkTables& tables, CEvAnt* begin, CEvAnt* end, bool markUsed,
                            CWalkEnd& last) {
    last = CWalkEnd{};
    if (begin == end)
        return 0;
    if (tables.m_Targets.size() == 1 || tables.m_Targets[0].m_MaxSteps <= 0) {
        // No walk makes a step.
        for (CEvAnt* individual = begin; individual != end; ++individual)
            individual->m_nFitness = 0;
        return 0;
    }
    CWalker walker(tables, begin, end, last);
    return markUsed ? walker.Run<true>() : walker.Run<false>();
}

std::int32_t LiteralFitnessWalk(std::uint8_t* genome, std::int32_t length, std::int64_t& steps) {
    g_Gen.FromBytes(length / 8, genome);
    g_Ant.Init();
    CStage stage;
    if (!g_Trail.GetFirstStage(stage))
        return 0;
    std::int32_t fitness = 0;
    std::int32_t stageSteps = 0;
    while (stageSteps < stage.m_MaxSteps) {
        g_Ant.Step();
        ++stageSteps;
        ++steps;
        if (g_Ant.m_Row == stage.m_Row && g_Ant.m_Col == stage.m_Col) {
            ++fitness;
            if (!g_Trail.GetNextStage(stage))
                break;
            stageSteps = 0;
        }
    }
    g_Gen.ToBytes(length / 8, genome);
    return fitness;
}
