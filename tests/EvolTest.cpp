/*
 * Checks the evolution engine without the page: ranking, file names, parameter limits and the
 * making of a new generation. The engine tests set g_Param, create an experiment with NewEvol and
 * call InitPopulation, Evaluate and NextGeneration in that order, since breeding relies on the
 * fitness just computed. Several of them copy the engine's random generator before NextGeneration,
 * advance the copy by the expected number of draws and compare the two states. One draw more or
 * less would shift everything a seeded experiment does afterwards.
 */
#include "evolution/Evol.h"
#include "ModelFixture.h"
#include "core/TrailFile.h"
#include "platform/Random.h"

namespace {
std::string Fixture(const std::string& name) {
    return std::string(ZORBEL_FIXTURE_DIR) + "/" + name;
}

void LoadTrail(const std::string& path) {
    CTrailDocument document;
    CReadError error;
    ASSERT_TRUE(ParseTrailFile(ReadBytes(path), document, error)) << path;
    g_Trail.TakeDocument(document);
}

class EvolTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        LoadTrail(Fixture("experiment.trl"));
    }

    // A new experiment of the window's values.
    bool NewEvol() {
        // The result is null when the parameters are refused, so tests wrap this call in
        // ASSERT_TRUE before they use Evol().
        m_pEvol = WindowEvol();
        return m_pEvol != nullptr;
    }
    CEvol& Evol() { return *m_pEvol; }

    // Returns a copy, which stays valid when NextGeneration fills the population anew. With 4
    // states it has 4 x 8 = 32 bytes.
    std::vector<std::uint8_t> Bytes(int individual) const {
        const std::uint8_t* genome = m_pEvol->m_pPopulation[individual].Genome();
        return {genome, genome + m_pEvol->GenomeLength()};
    }

    std::unique_ptr<CEvol> m_pEvol;
};

// m_Order[k] is the index of the individual at rank k, best first: fitness {3, 1, 2} gives {0, 2,
// 1}.
struct CSortCase {
    std::vector<int> m_Fitness;
    std::vector<int> m_Order;
};
} // namespace

using FitnessRankingTest = ModelTest;

namespace {
std::vector<int> FirstRanks(const CFitnessRanking& ranking, std::size_t count) {
    std::vector<int> places;
    for (std::size_t k = 0; k < count; ++k)
        places.push_back(ranking.Individual(k));
    return places;
}
} // namespace

// The order among equals is part of the contract, because it decides which of them become parents.
// A stable sort would turn {1, 1} into {0, 1}, but the table wants {1, 0}.
TEST_F(FitnessRankingTest, KeepsTheQuicksortOrderOfTies) {
    const CSortCase cases[] = {
        {{1, 1}, {1, 0}},
        {{3, 1, 2}, {0, 2, 1}},
        {{2, 2, 2, 2, 2}, {3, 4, 2, 0, 1}},
        {{0, 5, 0, 5, 0}, {3, 1, 4, 0, 2}},
        {{1, 2, 3, 4, 5, 6}, {5, 4, 3, 2, 1, 0}},
        {{4, 4, 1, 4, 7, 1, 4}, {4, 3, 6, 0, 1, 2, 5}},
        {{0, 0, 0, 1, 0, 0, 0, 0, 1}, {3, 8, 5, 7, 6, 1, 0, 4, 2}},
    };
    for (const CSortCase& c : cases) {
        std::vector<CEvAnt> individuals;
        for (std::size_t i = 0; i < c.m_Fitness.size(); ++i) {
            individuals.emplace_back(8);
            individuals.back().m_nFitness = c.m_Fitness[i];
        }
        CFitnessRanking ranking(individuals.size());
        ranking.Rank(individuals, individuals.size());
        EXPECT_EQ(FirstRanks(ranking, individuals.size()), c.m_Order)
            << ::testing::PrintToString(c.m_Fitness);
        // Ranking only the first few gives them as the whole sort does.
        for (std::size_t count = 0; count <= individuals.size(); ++count) {
            // The same ranking object is used again for each count, from 0 up to all, so nothing
            // of an earlier call may show through.
            ranking.Rank(individuals, count);
            const std::vector<int> whole(c.m_Order.begin(), c.m_Order.begin() + count);
            EXPECT_EQ(FirstRanks(ranking, count), whole)
                << ::testing::PrintToString(c.m_Fitness) << count;
        }
    }
}

TEST(FitnessRanking, FirstFewOfAPopulationAsTheWholeSortGivesThem) {
    std::vector<CEvAnt> individuals;
    for (int i = 0; i < 200; ++i)
        individuals.emplace_back(8);
    CRandom random;
    random.Seed(5);
    // Six possible values for 200 individuals mean about 33 of each, so nearly every cut falls
    // among ties.
    for (CEvAnt& individual : individuals)
        individual.m_nFitness = random.Draw() % 6;
    CFitnessRanking ranking(individuals.size());
    ranking.Rank(individuals, individuals.size());
    const std::vector<int> whole = FirstRanks(ranking, individuals.size());
    // The counts cover both ends and the middle with its neighbours.
    for (std::size_t count : {1, 2, 20, 99, 100, 101, 199, 200}) {
        ranking.Rank(individuals, count);
        const std::vector<int> first = FirstRanks(ranking, count);
        EXPECT_TRUE(std::equal(first.begin(), first.end(), whole.begin())) << count;
    }
}

TEST(DocuDir, IsADirectoryWithItsTrailingSeparator) {
    // The separator is added only where it is missing, so a name can be appended to the result
    // directly.
    EXPECT_EQ(DocuDirPrefix("out"), "out/");
    EXPECT_EQ(DocuDirPrefix("/tmp/out/"), "/tmp/out/");
    EXPECT_EQ(DocuDirOfFile("/tmp/out/std.par"), "/tmp/out/");
    EXPECT_EQ(DocuDirOfFile("std.par"), "");
}

// The digits are laid over the end of "evol0000", so the name keeps its eight characters: 12
// replaces two zeros, while 123456 also covers the "ol".
TEST(GenomeFileName, PutsTheLastDigitOnTheLastZero) {
    EXPECT_EQ(GenomeFileName(3), "evol0003.gen");
    EXPECT_EQ(GenomeFileName(12), "evol0012.gen");
    EXPECT_EQ(GenomeFileName(2001), "evol2001.gen");
    EXPECT_EQ(GenomeFileName(123456), "ev123456.gen");
}

TEST_F(EvolTest, SetupRefusesValuesTheEngineCannotRun) {
    // True when RejectParameters returns a message. Each case changes a single value of the
    // defaults, which are accepted themselves, so the refusal must come from that value.
    const auto reject = [](auto change, int states = 4) {
        CParameterValues values;
        change(values);
        return !CEvol::RejectParameters(values, states).empty();
    };
    EXPECT_FALSE(reject([](CParameterValues&) {}));
    EXPECT_TRUE(reject([](CParameterValues& v) { v.populationSize = 0; }));
    EXPECT_TRUE(reject([](CParameterValues& v) { v.numberParents = -1; }));
    EXPECT_TRUE(reject([](CParameterValues& v) { v.numberParents = 201; }));
    EXPECT_TRUE(reject([](CParameterValues& v) { v.mutationRatePercent = 101; }));
    EXPECT_TRUE(reject([](CParameterValues& v) { v.maxNumberGenerations = 0; }));
    // 32 states are the highest number accepted; the mutation test below runs with them.
    EXPECT_TRUE(reject([](CParameterValues&) {}, 33));
    EXPECT_TRUE(reject([](CParameterValues& v) { v.docuLevel = 4; }));
    g_Param.numberParents = 500;
    EXPECT_FALSE(NewEvol());
}

TEST_F(EvolTest, BlindSearchIsOneDiscardedDrawAndAFreshStartPopulation) {
    g_Param.numberParents = 0;
    g_Param.populationSize = 3;
    ASSERT_TRUE(NewEvol());
    Evol().InitPopulation();
    Evol().Evaluate();
    // Copied after Evaluate and before NextGeneration, so both generators start from the same
    // state.
    CRandom expected = Evol().Random();
    expected.Draw();
    Evol().NextGeneration();
    for (int i = 0; i < 3; ++i)
        for (std::uint8_t byte : Bytes(i)) {
            // The state has its own statement because the order of two draws within one expression
            // is not fixed. Draws of 6 and 3 give 2 x 4 + 3 = 11: next state 2, action 3.
            const int state = expected.Draw() % 4;
            EXPECT_EQ(byte, state * 4 + expected.Draw() % 4);
        }
    EXPECT_EQ(Evol().Random().GetState(), expected.GetState());
}

TEST_F(EvolTest, OneParentIsCopiedWithItsUsedFlagsAndMutationMakesExactlyMDraws) {
    // Has to be on before Evaluate, which then sets bit 0x80 in the rules an individual uses.
    g_MarkRuleUsage = true;
    g_Param.numberParents = 1;
    g_Param.populationSize = 5;
    g_Param.mutationRatePercent = 0;
    ASSERT_TRUE(NewEvol());
    Evol().InitPopulation();
    Evol().Evaluate();
    CFitnessRanking ranking(Evol().m_pPopulation.size());
    ranking.Rank(Evol().m_pPopulation, 1);
    const int best = ranking.Individual(0);
    const std::vector<std::uint8_t> parent = Bytes(best);
    // Without a flag in the parent, the comparison below could not tell whether flags are copied.
    ASSERT_TRUE(std::any_of(parent.begin(), parent.end(), [](auto b) { return b & 0x80; }));
    CRandom expected = Evol().Random();
    // The one draw is made even when there is nothing to mutate.
    expected.Draw();
    Evol().NextGeneration();
    EXPECT_EQ(Evol().Random().GetState(), expected.GetState());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Bytes(i), parent);

    // M = P x L x rate / 100 = 5 x 32 x 7 / 100 = 11 mutations of four draws.
    g_Param.mutationRatePercent = 7;
    ASSERT_TRUE(NewEvol());
    Evol().InitPopulation();
    Evol().Evaluate();
    expected = Evol().Random();
    for (int n = 0; n < 1 + 11 * 4; ++n)
        expected.Draw();
    Evol().NextGeneration();
    EXPECT_EQ(Evol().Random().GetState(), expected.GetState());
}

TEST_F(EvolTest, AllIndividualsAsParentsStillSortAndCross) {
    g_Param.populationSize = 6;
    g_Param.numberParents = 6;
    ASSERT_TRUE(NewEvol());
    Evol().InitPopulation();
    Evol().Evaluate();
    Evol().NextGeneration();
    // An ASSERT, because the loop below indexes six parents.
    ASSERT_EQ(Evol().m_pParents.size(), 6u);
    for (std::size_t k = 1; k < 6; ++k)
        EXPECT_GE(Evol().m_pParents[k - 1].m_nFitness, Evol().m_pParents[k].m_nFitness);
}

TEST_F(EvolTest, BestIsTheFirstOfTheHighestFitness) {
    g_Param.populationSize = 4;
    g_Param.numberParents = 2;
    ASSERT_TRUE(NewEvol());
    Evol().InitPopulation();
    for (CEvAnt& individual : Evol().m_pPopulation)
        for (int i = 0; i < Evol().GenomeLength(); ++i)
            individual.Genome()[i] = 0; // straight on: reaches the stages on row 0
    for (int i = 0; i < Evol().GenomeLength(); ++i)
        Evol().m_pPopulation[0].Genome()[i] = 3; // always right: misses the first stage
    const int fitness = Evol().Evaluate();
    EXPECT_EQ(fitness, 2);
    // Individuals 1 to 3 tie at fitness 2 and the lowest index wins, unlike in CFitnessRanking,
    // which puts ties in quicksort order.
    EXPECT_EQ(Evol().m_nBestIndex, 1);
    // Comparing addresses shows that Best refers into the population and is not a copy.
    EXPECT_EQ(&Evol().Best(), &Evol().m_pPopulation[1]);
}

TEST_F(EvolTest, MutationCountTruncatesEvenAFractionAboveOneHalf) {
    struct CCase {
        int m_Population, m_States, m_Rate;
        int m_Mutations; // P x 8 x states x rate / 100, truncated
    };
    // The last one takes more than one batch of mutations.
    const CCase cases[] = {
        {3, 5, 9, 10}, {1, 1, 99, 7}, {7, 3, 3, 5}, {2, 25, 1, 4}, {11, 32, 97, 2731}};
    for (const CCase& c : cases) {
        g_Gen.SetNumStates(c.m_States);
        // With a single parent the draws are just the first one and four for each mutation, so 10
        // mutations make 41.
        g_Param.numberParents = 1;
        g_Param.populationSize = c.m_Population;
        g_Param.mutationRatePercent = c.m_Rate;
        ASSERT_TRUE(NewEvol());
        Evol().InitPopulation();
        Evol().Evaluate();
        CRandom expected = Evol().Random();
        for (int n = 0; n < 1 + c.m_Mutations * 4; ++n)
            expected.Draw();
        Evol().NextGeneration();
        EXPECT_EQ(Evol().Random().GetState(), expected.GetState()) << c.m_Mutations << " mutations";
    }
}
