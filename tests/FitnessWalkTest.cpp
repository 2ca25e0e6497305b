// The fast walk over packed bytes against the walk that steps an ant.
#include <algorithm>

#include "ModelFixture.h"
#include "core/TrailFile.h"
#include "evolution/Evol.h"
#include "platform/Random.h"
#include "platform/StatusBar.h"

namespace {
// The walk queue's view of a population.
std::vector<CEvAnt*> Addresses(std::vector<CEvAnt>& population) {
    std::vector<CEvAnt*> addresses;
    for (CEvAnt& individual : population)
        addresses.push_back(&individual);
    return addresses;
}

// Everything an evaluation leaves behind.
struct CAfterEvaluation {
    std::vector<int> m_Fitness;
    std::vector<std::uint8_t> m_Bytes;
    std::vector<int> m_Counts;
    CGenDocument m_Gen;
    std::vector<int> m_Used;
    int m_AntState, m_AntRow, m_AntCol, m_AntHeading;
    int m_StageIndex;
    std::string m_GenStatus;
    std::int64_t m_Steps;

    bool operator==(const CAfterEvaluation& o) const {
        return m_Fitness == o.m_Fitness && m_Bytes == o.m_Bytes && m_Counts == o.m_Counts &&
               m_Used == o.m_Used && m_AntState == o.m_AntState && m_AntRow == o.m_AntRow &&
               m_AntCol == o.m_AntCol && m_AntHeading == o.m_AntHeading &&
               m_StageIndex == o.m_StageIndex && m_GenStatus == o.m_GenStatus &&
               m_Steps == o.m_Steps && m_Gen == o.m_Gen;
    }
};

struct CWalkCase {
    const char* m_Name;
    CTrailDocument m_Trail;
    int m_States;
    int m_Population;
    std::uint8_t m_Start;
    bool m_bMark;
};

CTrailDocument ExampleTrail(const std::string& name) {
    CTrailDocument document;
    CReadError error;
    EXPECT_TRUE(
        ParseTrailFile(ReadBytes(std::string(ZORBEL_EXAMPLES_DIR) + "/" + name), document, error));
    return document;
}

CTrailDocument LineTrail(std::vector<CStage> stages) {
    CTrailDocument document;
    for (int col = 1; col < 20; ++col)
        document.m_Marks[0][col] = 1;
    document.m_Stages = std::move(stages);
    return document;
}

CAfterEvaluation Evaluate(const CWalkCase& c, bool literal, int threads) {
    ResetGlobals();
    g_Trail.TakeDocument(c.m_Trail);
    g_Gen.RandomFill(g_Random);
    g_Gen.SetNumStates(c.m_States);
    g_Gen.Rule(0, 2).m_Used = 1;
    g_StatusBar.ResetTexts();
    g_Param.populationSize = c.m_Population;
    g_Param.numberParents = c.m_Population / 4;
    g_Param.startGenome = c.m_Start;
    g_MarkRuleUsage = c.m_bMark;
    const std::unique_ptr<CEvol> evol = WindowEvol();
    evol->UseLiteralWalk(literal);
    evol->SetThreadCount(threads);
    evol->InitPopulation();
    evol->Evaluate();
    for (int generation = 0; generation < 3; ++generation) {
        evol->NextGeneration();
        evol->Evaluate();
    }
    ShowInWindow(*evol);
    CAfterEvaluation after;
    for (const CEvAnt& individual : evol->m_pPopulation) {
        after.m_Fitness.push_back(individual.m_nFitness);
        after.m_Bytes.insert(after.m_Bytes.end(), individual.Genome(),
                             individual.Genome() + evol->GenomeLength());
    }
    after.m_Counts.assign(evol->m_pFitnessCount.begin(), evol->m_pFitnessCount.end());
    after.m_Gen = g_Gen.ToDocument();
    for (int s = 0; s < MAX_STATES; ++s)
        for (int v = 0; v < ANT_VIEWS; ++v)
            after.m_Used.push_back(g_Gen.Rule(s, v).m_Used);
    after.m_AntState = g_Ant.m_State;
    after.m_AntRow = g_Ant.m_Row;
    after.m_AntCol = g_Ant.m_Col;
    after.m_AntHeading = g_Ant.m_Heading;
    after.m_StageIndex = g_Trail.CurrentStageIndex();
    after.m_GenStatus = g_StatusBar.PanelText(2);
    after.m_Steps = evol->StepCount();
    return after;
}

// Trails with and without stages, budgets at their edges, with and without marking.
std::vector<CWalkCase> WalkCases() {
    return {
        {"serpentine", ExampleTrail("serpentine.trl"), 4, 37, START_RANDOM, false},
        {"serpentine marked", ExampleTrail("serpentine.trl"), 6, 37, START_RANDOM, true},
        {"gaps, 32 states", ExampleTrail("gaps.trl"), 32, 61, START_RANDOM, false},
        {"corner, current", ExampleTrail("corner.trl"), 3, 9, START_CURRENT, true},
        {"one individual", ExampleTrail("gaps.trl"), 1, 1, START_RANDOM, true},
        {"no stages", LineTrail({}), 4, 12, START_RANDOM, true},
        {"first budget 0", LineTrail({{0, 3, 0}, {0, 5, 9}}), 4, 12, START_RANDOM, true},
        {"first budget 1", LineTrail({{0, 1, 1}, {0, 5, 9}}), 4, 12, START_RANDOM, true},
        {"later budget 0", LineTrail({{0, 2, 9}, {0, 4, 0}, {0, 6, 9}}), 4, 12, START_RANDOM, true},
        {"negative budget", LineTrail({{0, 2, 9}, {0, 4, -3}}), 4, 12, START_RANDOM, false},
        {"same target twice", LineTrail({{0, 2, 9}, {0, 2, 9}, {0, 5, 30}}), 4, 20, START_RANDOM,
         true},
        {"budget hit on the last step", LineTrail({{0, 3, 3}, {0, 6, 3}, {31, 6, 1}}), 2, 40,
         START_RANDOM, false},
    };
}

class FitnessWalkTest : public ModelTest {};
} // namespace

TEST_F(FitnessWalkTest, FastWalkLeavesWhatTheLiteralWalkLeaves) {
    for (const CWalkCase& c : WalkCases()) {
        const CAfterEvaluation literal = Evaluate(c, true, 1);
        EXPECT_TRUE(Evaluate(c, false, 1) == literal) << c.m_Name;
    }
}

TEST_F(FitnessWalkTest, LiteralWalkEndsAsTheFastWalkAndLeavesTheTrailsStage) {
    for (const CWalkCase& c : WalkCases()) {
        ResetGlobals();
        const std::int32_t length = 8 * c.m_States;
        CTrail trail;
        trail.TakeDocument(c.m_Trail);
        trail.SelectNextStage();
        const int stageIndex = trail.CurrentStageIndex();
        std::vector<CEvAnt> fast;
        std::vector<CEvAnt> literal;
        for (int i = 0; i < c.m_Population; ++i) {
            fast.emplace_back(length);
            literal.emplace_back(length);
        }
        for (std::size_t i = 0; i < fast.size(); ++i) {
            fast[i].Randomize(g_Random);
            literal[i].CopyFrom(fast[i]);
        }
        CWalkTables tables;
        tables.Update(trail);
        // A lane left without a walk heads for the stage that cannot be
        // reached, and each of its steps reads the progress after that one.
        EXPECT_EQ(tables.m_Progress.size(), tables.m_Keys.size() + 1) << c.m_Name;
        const std::vector<CEvAnt*> walks = Addresses(fast);
        CWalkQueue queue(walks.data(), walks.data() + walks.size());
        CWalkEnd fastEnd;
        const std::int64_t fastSteps = WalkPopulation(tables, queue, c.m_bMark, fastEnd);

        std::int64_t literalSteps = 0;
        CWalkEnd literalEnd;
        for (CEvAnt& individual : literal)
            individual.m_nFitness = LiteralFitnessWalk(trail, individual.Genome(), length,
                                                       c.m_bMark, literalSteps, literalEnd);
        EXPECT_EQ(literalSteps, fastSteps) << c.m_Name;
        EXPECT_TRUE(literalEnd == fastEnd) << c.m_Name;
        EXPECT_EQ(trail.CurrentStageIndex(), stageIndex) << c.m_Name;
        for (std::size_t i = 0; i < fast.size(); ++i) {
            EXPECT_EQ(literal[i].m_nFitness, fast[i].m_nFitness) << c.m_Name << " " << i;
            EXPECT_TRUE(
                std::equal(fast[i].Genome(), fast[i].Genome() + length, literal[i].Genome()))
                << c.m_Name << " " << i;
        }
    }
}

TEST_F(FitnessWalkTest, ThreadsGiveBitIdenticalResults) {
    // Random ants rarely reach the far target, so the long walks that follow
    // the first evaluation are shared out.
    const CWalkCase cases[] = {
        {"big", ExampleTrail("serpentine.trl"), 32, 2000, START_RANDOM, true},
        {"long walks", LineTrail({{31, 31, 3000}, {0, 5, 9}}), 32, 2000, START_RANDOM, true},
    };
    for (const CWalkCase& c : cases) {
        const CAfterEvaluation one = Evaluate(c, false, 1);
        EXPECT_TRUE(Evaluate(c, false, 8) == one) << c.m_Name;
        EXPECT_TRUE(Evaluate(c, true, 1) == one) << c.m_Name;
    }
}

TEST_F(FitnessWalkTest, WalkThreadsFollowTheStepsOfTheLastEvaluationOnly) {
    // Random ants rarely reach the far corner, so nearly every walk uses its
    // whole budget of 3000 steps.
    struct CCase {
        int m_Population;
        std::int64_t m_MinTotal; // steps of all evaluations at least
    };
    // 300 walks stay under a million steps an evaluation while their total
    // passes two million; 2000 walks need several threads.
    const CCase cases[] = {{300, 2000000}, {2000, 0}};
    constexpr int THREADS = 8;
    for (const CCase& c : cases) {
        ResetGlobals();
        g_Trail.TakeDocument(LineTrail({{31, 31, 3000}}));
        g_Gen.SetNumStates(32);
        g_Param.populationSize = c.m_Population;
        g_Param.numberParents = c.m_Population / 4;
        const std::unique_ptr<CEvol> evol = WindowEvol();
        evol->SetThreadCount(THREADS);
        evol->InitPopulation();
        std::int64_t lastSteps = 0;
        for (int evaluation = 0; evaluation < 8; ++evaluation) {
            if (evaluation > 0)
                evol->NextGeneration();
            const std::int64_t before = evol->StepCount();
            evol->Evaluate();
            const std::int64_t expected = std::clamp<std::int64_t>(
                lastSteps / 1000000, 1, std::min(c.m_Population / 64, THREADS));
            EXPECT_EQ(evol->WalkThreadCount(), expected)
                << c.m_Population << " walks, evaluation " << evaluation;
            lastSteps = evol->StepCount() - before;
        }
        EXPECT_GE(evol->StepCount(), c.m_MinTotal) << c.m_Population << " walks";
    }
}

TEST_F(FitnessWalkTest, AWalkerThatFindsTheQueueEmptyChangesNothing) {
    g_Trail.TakeDocument(ExampleTrail("serpentine.trl"));
    const std::int32_t length = 8 * 4;
    std::vector<CEvAnt> population;
    for (int i = 0; i < 20; ++i)
        population.emplace_back(length);
    for (CEvAnt& individual : population) {
        individual.Randomize(g_Random);
        individual.m_nFitness = -1;
    }
    CWalkTables tables;
    tables.Update(g_Trail);
    const std::vector<CEvAnt*> walks = Addresses(population);
    CWalkQueue queue(walks.data(), walks.data() + walks.size());
    CWalkEnd last;
    EXPECT_GT(WalkPopulation(tables, queue, false, last), 0);

    CWalkEnd untouched;
    untouched.m_Row = 99;
    const std::vector<std::uint8_t> before(population.back().Genome(),
                                           population.back().Genome() + length);
    population.back().m_nFitness = -1;
    EXPECT_EQ(WalkPopulation(tables, queue, true, untouched), 0);
    EXPECT_EQ(untouched.m_Row, 99);
    EXPECT_EQ(population.back().m_nFitness, -1);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), population.back().Genome()));
}

using WalkQueueTest = ModelTest;

TEST_F(WalkQueueTest, HandsOutEveryIndividualOnceWhicheverPartsAsk) {
    for (int count : {0, 1, 7, 8, 9, 100, 2001})
        for (int parts : {1, 3, 15}) {
            std::vector<CEvAnt> population;
            for (int i = 0; i < count; ++i)
                population.emplace_back(8);
            const std::vector<CEvAnt*> walks = Addresses(population);
            CWalkQueue queue(walks.data(), walks.data() + count, parts);
            std::vector<int> taken(static_cast<std::size_t>(count), 0);
            CEvAnt* const* first = nullptr;
            CEvAnt* const* last = nullptr;
            // The parts ask in turn, the last one most often, as an idle thread would.
            for (int ask = 0; queue.Take(ask % 4 == 3 ? parts - 1 : ask % parts, first, last);
                 ++ask)
                for (CEvAnt* const* individual = first; individual != last; ++individual)
                    ++taken[static_cast<std::size_t>(*individual - population.data())];
            EXPECT_EQ(std::count(taken.begin(), taken.end(), 1), count)
                << count << " individuals, " << parts << " parts";
        }
}

TEST_F(FitnessWalkTest, AWalkEndsInAStateAboveFifteenAsTheAntWouldLeaveIt) {
    // Twenty states counted up once a step, straight on along row 0: the
    // budget of 19 steps runs out in state 19, column 19.
    for (bool literal : {false, true}) {
        ResetGlobals();
        g_Trail.TakeDocument(LineTrail({{31, 31, 19}}));
        g_Gen.SetNumStates(20);
        for (int s = 0; s < 20; ++s)
            for (int v = 0; v < ANT_VIEWS; ++v)
                g_Gen.Rule(s, v) = CRule{0, (s + 1) % 20, 0};
        g_Param.populationSize = 3;
        g_Param.numberParents = 1;
        g_Param.startGenome = START_CURRENT;
        const std::unique_ptr<CEvol> evol = WindowEvol();
        ASSERT_TRUE(evol);
        evol->UseLiteralWalk(literal);
        evol->InitPopulation();
        EXPECT_EQ(evol->Evaluate(), 0);
        ShowInWindow(*evol);
        EXPECT_EQ(g_Ant.m_State, 19) << literal;
        EXPECT_EQ(g_Ant.m_Row, 0);
        EXPECT_EQ(g_Ant.m_Col, 19);
        EXPECT_EQ(g_Ant.m_Heading, 0);
        EXPECT_EQ(evol->StepCount(), 3 * 19);
    }
}
