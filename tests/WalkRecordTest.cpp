// Children that take a parent's walk from its record instead of walking.
#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/TrailFile.h"
#include "evolution/Evol.h"
#include "evolution/WalkRecord.h"

namespace {
using WalkRecordTest = ModelTest;

// A parent whose walk applied the given rules of its genome.
void Record(CEvAnt& parent, const std::vector<int>& applied, std::int64_t steps,
            std::int32_t fitness) {
    ClearRecord(parent);
    for (int rule : applied)
        parent.Record()[rule] = parent.Genome()[rule] | 0x80;
    parent.m_Walk = {steps, fitness};
}

void Fill(CEvAnt& genome, std::uint8_t first) {
    for (std::int32_t i = 0; i < genome.Length(); ++i)
        genome.Genome()[i] = static_cast<std::uint8_t>((first + 5 * i) % 128);
}

struct CRecordCase {
    const char* m_Name;
    std::int32_t m_Length;
    std::vector<int> m_Applied; // the first parent's walk
    int m_Changed;              // the child's byte that differs from the first parent
    std::uint8_t m_Flip;        // how it differs
    bool m_bFirstRecorded;      // whether the first parent has a record at all
    int m_From;                 // the parent whose walk the child takes, -1 for none
};

std::vector<CRecordCase> RecordCases() {
    return {
        {"the same genome", 32, {0, 3, 9}, 0, 0x00, true, 0},
        {"a rule the walk did not apply", 32, {0, 3, 9}, 4, 0x05, true, 0},
        {"only the used flag of an applied rule", 32, {0, 3, 9}, 3, 0x80, true, 0},
        {"an applied rule's turn", 32, {0, 3, 9}, 3, 0x01, true, -1},
        {"an applied rule's next state", 32, {0, 3, 9}, 9, 0x04, true, -1},
        {"one state, last rule applied", 8, {0, 7}, 7, 0x02, true, -1},
        {"five states, a rule of the second block", 40, {1, 37}, 37, 0x08, true, -1},
        {"five states, past the first block unapplied", 40, {1, 37}, 36, 0x08, true, 0},
        {"six states, the last rule", 48, {0, 47}, 47, 0x10, true, -1},
        {"a first parent without a record", 32, {}, 0, 0x00, false, -1},
    };
}

// The second parent's walk applied no rule the child could differ in but
// rule 2, which only the second parent holds as the child does.
TEST_F(WalkRecordTest, AChildTakesTheWalkOfTheParentWhoseAppliedRulesItHolds) {
    for (bool mark : {false, true})
        for (const CRecordCase& c : RecordCases()) {
            std::vector<CEvAnt> parents, children;
            for (int k = 0; k < 2; ++k) {
                parents.emplace_back(c.m_Length);
                children.emplace_back(c.m_Length);
            }
            Fill(parents[0], 1);
            Record(parents[0], c.m_Applied, 17, 3);
            if (!c.m_bFirstRecorded)
                parents[0].m_Walk = {};
            Fill(parents[1], 60);
            Record(parents[1], {2}, 0, 0);
            for (CEvAnt& child : children) {
                child.CopyFrom(parents[0]);
                child.m_nFitness = -1;
            }
            CEvAnt& child = children[0];
            child.Genome()[c.m_Changed] ^= c.m_Flip;
            // Keeps the second parent out unless it is meant to repeat.
            child.Genome()[2] = static_cast<std::uint8_t>(parents[1].Genome()[2] ^ 1);
            const std::vector<std::uint8_t> before(child.Genome(), child.Genome() + c.m_Length);
            const std::vector<CParentPair> origins(2, CParentPair{0, 1});
            std::vector<CEvAnt*> toWalk;

            const std::int64_t steps =
                TakeRepeatedWalks(children.data(), 2, parents.data(), origins.data(), mark, toWalk);

            const std::string name = std::string(c.m_Name) + (mark ? ", marked" : "");
            // The last child walks in any case: its walk tells where it stopped.
            ASSERT_FALSE(toWalk.empty()) << name;
            EXPECT_EQ(toWalk.back(), &children[1]) << name;
            if (c.m_From < 0) {
                EXPECT_EQ(toWalk.size(), 2u) << name;
                EXPECT_EQ(toWalk.front(), &child) << name;
                EXPECT_EQ(steps, 0) << name;
                EXPECT_EQ(std::vector<std::uint8_t>(child.Genome(), child.Genome() + c.m_Length),
                          before)
                    << name;
                continue;
            }
            EXPECT_EQ(toWalk.size(), 1u) << name;
            EXPECT_EQ(steps, 17) << name;
            EXPECT_EQ(child.m_nFitness, 3) << name;
            EXPECT_EQ(child.m_Walk.m_nSteps, 17) << name;
            for (std::int32_t i = 0; i < c.m_Length; ++i) {
                EXPECT_EQ(child.Record()[i], parents[0].Record()[i]) << name << " " << i;
                const bool applied = parents[0].Record()[i] != 0;
                EXPECT_EQ(child.Genome()[i], before[i] | (mark && applied ? 0x80 : 0))
                    << name << " " << i;
            }
        }
}

TEST_F(WalkRecordTest, AChildOfTheSecondParentTakesItsWalk) {
    std::vector<CEvAnt> parents, children;
    for (int k = 0; k < 2; ++k) {
        parents.emplace_back(32);
        children.emplace_back(32);
        Fill(parents[k], static_cast<std::uint8_t>(10 * k + 1));
    }
    Record(parents[0], {0}, 5, 1);
    Record(parents[1], {4, 6}, 9, 2);
    children[0].CopyFrom(parents[1]);
    children[0].Genome()[0] ^= 1; // not the first's walk
    children[1].CopyFrom(parents[1]);
    const std::vector<CParentPair> origins(2, CParentPair{0, 1});
    std::vector<CEvAnt*> toWalk;
    EXPECT_EQ(TakeRepeatedWalks(children.data(), 2, parents.data(), origins.data(), false, toWalk),
              9);
    EXPECT_EQ(children[0].m_nFitness, 2);
    EXPECT_EQ(children[0].Record()[4], parents[1].Record()[4]);
    ASSERT_EQ(toWalk.size(), 1u);
    EXPECT_EQ(toWalk[0], &children[1]);
}

TEST_F(WalkRecordTest, WalksRecordWhileRecordsPayAndTryAgainLessAndLessOften) {
    CRecordingChoice choice;
    EXPECT_TRUE(choice.Records()) << "before anything is known";
    // 200 individuals of one block: 600 steps spared pay, 599 do not.
    choice.Took(600, 1, 200);
    EXPECT_TRUE(choice.Records());
    EXPECT_TRUE(choice.Records());
    // Each failed trial doubles the wait: 3 walks without, then one with, ...
    const std::vector<int> waits{3, 7, 15, 31, 63, 63};
    for (int wait : waits) {
        choice.Took(599, 1, 200);
        for (int w = 0; w < wait; ++w)
            ASSERT_FALSE(choice.Records()) << "waiting " << wait << ", walk " << w;
        ASSERT_TRUE(choice.Records()) << "the trial after " << wait;
    }
    // Two blocks need twice the steps.
    choice.Took(1199, 2, 200);
    EXPECT_FALSE(choice.Records());
    choice.Took(1200, 2, 200);
    EXPECT_TRUE(choice.Records());
    // A trial that pays starts the waits from the first again.
    choice.Took(0, 1, 200);
    for (int w = 0; w < 3; ++w)
        EXPECT_FALSE(choice.Records());
    EXPECT_TRUE(choice.Records());
}

CTrailDocument GapsTrail() {
    CTrailDocument document;
    CReadError error;
    EXPECT_TRUE(
        ParseTrailFile(ReadBytes(std::string(ZORBEL_EXAMPLES_DIR) + "/gaps.trl"), document, error));
    return document;
}

struct CExperimentCase {
    int m_States;
    std::int32_t m_Population;
    std::int32_t m_Parents;
    bool m_bMark;
    // Long genomes have no records.
    bool m_bSpares;
    // Marking switched on and off every few generations, as the window may.
    bool m_bSwitchMarking = false;
};

// Everything a generation leaves that a walk decides.
struct CGeneration {
    std::vector<std::int32_t> m_Fitness;
    std::vector<std::uint8_t> m_Bytes;
    std::int64_t m_Steps = 0;
    CWalkEnd m_End;
    bool operator==(const CGeneration&) const = default;
};

// Walks with records against walks without and literal walks, generation by
// generation; gives the steps the records spared.
TEST_F(WalkRecordTest, ExperimentsWithRecordsWalkAsExperimentsWithout) {
    constexpr int GENERATIONS = 40;
    const CTrailDocument trail = GapsTrail();
    for (const CExperimentCase& c : std::vector<CExperimentCase>{{4, 100, 20, false, true},
                                                                 {4, 100, 20, true, true},
                                                                 {32, 60, 10, false, false},
                                                                 {5, 50, 8, true, true},
                                                                 {1, 30, 4, false, true},
                                                                 {4, 40, 1, true, true},
                                                                 {4, 100, 20, false, true, true}}) {
        const std::string name =
            std::to_string(c.m_States) + " states, " + std::to_string(c.m_Parents) + " parents" +
            (c.m_bMark ? ", marked" : "") + (c.m_bSwitchMarking ? ", marking switched" : "");
        CParameterValues values;
        values.populationSize = c.m_Population;
        values.numberParents = c.m_Parents;
        values.numberAntStates = c.m_States;
        std::vector<std::unique_ptr<CEvol>> evols;
        for (int way = 0; way < 3; ++way) {
            evols.push_back(
                std::make_unique<CEvol>(FileExperimentSetup(trail, CGenDocument{}, values, true)));
            evols.back()->SetThreadCount(1);
            evols.back()->SetMarkRuleUsage(c.m_bMark);
            evols.back()->InitPopulation();
        }
        evols[1]->UseWalkRecords(false);
        evols[2]->UseLiteralWalk(true);
        std::int64_t spared = 0;
        for (int g = 0; g <= GENERATIONS; ++g) {
            std::vector<CGeneration> after;
            for (const std::unique_ptr<CEvol>& evol : evols) {
                if (c.m_bSwitchMarking && g % 7 == 6)
                    evol->SetMarkRuleUsage(!evol->MarkRuleUsage());
                if (g > 0)
                    evol->NextGeneration();
                const std::int64_t before = evol->StepCount();
                evol->Evaluate();
                if (evol == evols[0])
                    spared += evol->StepCount() - before - evol->WalkedStepCount();
                CGeneration generation;
                for (const CEvAnt& individual : evol->m_pPopulation) {
                    generation.m_Fitness.push_back(individual.m_nFitness);
                    generation.m_Bytes.insert(generation.m_Bytes.end(), individual.Genome(),
                                              individual.Genome() + individual.Length());
                }
                generation.m_Steps = evol->StepCount();
                generation.m_End = evol->LastWalkEnd();
                after.push_back(generation);
            }
            ASSERT_TRUE(after[0] == after[1]) << name << ", generation " << g;
            ASSERT_TRUE(after[0] == after[2]) << name << ", generation " << g;
        }
        if (c.m_bSpares) {
            EXPECT_GT(spared, 0) << name;
        }
    }
}
} // namespace
