#include <set>

#include "ModelFixture.h"
#include "platform/Random.h"
#include "platform/StatusBar.h"

using GenTest = ModelTest;

TEST_F(GenTest, PackingTable) {
    struct Case {
        CRule rule;
        std::uint8_t byte;
    };
    const Case cases[] = {
        {{3, 31, 1}, 255}, {{2, 5, 0}, 22}, {{0, 0, 0}, 0}, {{0, 0, 1}, 128}, {{1, 17, 0}, 69},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PackRule(c.rule), c.byte);
        EXPECT_EQ(UnpackRule(c.byte), c.rule);
    }
}

TEST_F(GenTest, BytesRoundTripAndMarkNothing) {
    std::uint8_t in[16], out[16];
    for (int i = 0; i < 16; ++i)
        in[i] = static_cast<std::uint8_t>(i * 37 + 3);
    g_Gen.FromBytes(2, in);
    EXPECT_EQ(g_Gen.GetNumStates(), 2);
    g_Gen.ToBytes(2, out);
    EXPECT_TRUE(std::equal(in, in + 16, out));
    EXPECT_EQ(g_StatusBar.PanelText(2), "Genom");
}

TEST_F(GenTest, SetNumStatesDownAndUp) {
    for (int s = 0; s < 8; ++s)
        for (int v = 0; v < ANT_VIEWS; ++v)
            g_Gen.Rule(s, v) = CRule{2, (s + v) % 8, 1};
    g_Gen.SetNumStates(8);
    g_StatusBar.ResetTexts();
    g_Gen.SetNumStates(8);
    EXPECT_EQ(g_StatusBar.PanelText(2), "Genom");

    g_Gen.SetNumStates(3);
    EXPECT_EQ(g_StatusBar.PanelText(2), "Genom: *");
    for (int s = 0; s < 3; ++s)
        for (int v = 0; v < ANT_VIEWS; ++v) {
            const int before = (s + v) % 8;
            EXPECT_EQ(g_Gen.Rule(s, v), (CRule{2, before >= 3 ? 0 : before, 1}));
        }
    g_Gen.SetNumStates(8);
    for (int s = 3; s < MAX_STATES; ++s)
        for (int v = 0; v < ANT_VIEWS; ++v)
            EXPECT_EQ(g_Gen.Rule(s, v), CRule{});
}

TEST_F(GenTest, RandomFillIsReproducibleAndKeepsNextStatesInRange) {
    g_Gen.SetNumStates(5);
    g_Random.Seed(99);
    g_Gen.RandomFill(g_Random);
    const CGenDocument first = g_Gen.ToDocument();
    const std::uint32_t after = g_Random.GetState();
    g_Random.Seed(99);
    g_Gen.ZeroRules();
    g_Gen.RandomFill(g_Random);
    EXPECT_EQ(g_Random.GetState(), after);
    bool turnsVary = false;
    for (int s = 0; s < MAX_STATES; ++s)
        for (int v = 0; v < ANT_VIEWS; ++v) {
            EXPECT_EQ(g_Gen.Rule(s, v), first.m_Rules[s][v]);
            EXPECT_LT(g_Gen.Rule(s, v).m_NextState, 5);
            turnsVary = turnsVary || g_Gen.Rule(s, v).m_Turn != g_Gen.Rule(0, 0).m_Turn;
        }
    EXPECT_TRUE(turnsVary);
    EXPECT_EQ(g_StatusBar.PanelText(2), "Genom: *");
}

TEST_F(GenTest, RandomFillReseedsOncePerStateInThisOrder) {
    // Worked out from the generator: state 0 reseeds with the first draw,
    // then takes turn and next state per view.
    g_Gen.SetNumStates(32);
    g_Random.Seed(1);
    CRandom reference;
    reference.Seed(1);
    reference.Seed(static_cast<std::uint32_t>(reference.Draw()));
    const int turn = reference.Draw() % 4;
    const int next = reference.Draw() % 32;
    g_Gen.RandomFill(g_Random);
    EXPECT_EQ(g_Gen.Rule(0, 0), (CRule{static_cast<std::int8_t>(turn), next, 0}));
}

TEST_F(GenTest, RandomFillWithOneStateAlwaysPointsToStateZero) {
    g_Gen.SetNumStates(1);
    g_Random.Seed(3);
    g_Gen.RandomFill(g_Random);
    std::set<int> turns;
    for (int s = 0; s < MAX_STATES; ++s)
        for (int v = 0; v < ANT_VIEWS; ++v) {
            EXPECT_EQ(g_Gen.Rule(s, v).m_NextState, 0);
            turns.insert(g_Gen.Rule(s, v).m_Turn);
        }
    EXPECT_GT(turns.size(), 1u);
}

TEST_F(GenTest, RandomFillFromAFixedSeedGivesTheseRules) {
    // View 0 of every state, packed: each state starts from its own reseed.
    g_Gen.SetNumStates(5);
    g_Random.Seed(42);
    g_Gen.RandomFill(g_Random);
    std::string packed;
    for (int s = 0; s < MAX_STATES; ++s)
        packed += std::to_string(PackRule(g_Gen.Rule(s, 0))) + " ";
    EXPECT_EQ(packed,
              "3 10 5 12 19 6 0 0 9 3 4 0 8 16 12 14 5 9 16 5 13 0 4 19 6 1 12 8 3 17 6 19 ");
    EXPECT_EQ(g_Random.GetState(), 363973263u);
}
