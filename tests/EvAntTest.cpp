/*
 * Checks random creation, mutation, crossover, copying and text output of genomes down to single
 * bytes and single draws. A genome byte holds the turn in bits 0 and 1, the next state above them
 * and a used flag in bit 7, with eight rules per state. Many tests replay a second CRandom from
 * the same state to predict the result, and comparing the final states shows that the expected
 * draws were made. Crossover is checked against fixed bytes and a plain reference, and then itself
 * serves as the reference for whole generations.
 */
#include <algorithm>
#include <cstring>
#include <new>

#include "ModelFixture.h"
#include "evolution/EvAnt.h"
#include "evolution/ShortCrossover.h"
#include "platform/Random.h"

namespace {
class EvAntTest : public ModelTest {
protected:
    // Bytes of the genomes the test makes.
    std::int32_t m_nLength = 8;

    // Draws made since `from`, found by replaying the generator.
    static int DrawsSince(std::uint32_t from) {
        // The states are compared before drawing, so no draws give 0. More than 999 give -1, which
        // matches no expected count.
        CRandom replay;
        replay.SetState(from);
        for (int n = 0; n < 1000; ++n) {
            if (replay.GetState() == g_Random.GetState())
                return n;
            replay.Draw();
        }
        return -1;
    }

    // A generator state whose next draws, modulo 16, are `lengths` after one
    // draw of any value (the crossover's choice of the first parent).
    static std::uint32_t StateForLengths(const std::vector<int>& lengths) {
        // Tries states from 0 upwards without a limit, so the lengths must be ones the generator
        // can produce. Two lengths fit about one state in 256.
        for (std::uint32_t state = 0;; ++state) {
            CRandom probe;
            probe.SetState(state);
            probe.Draw();
            bool fits = true;
            for (int length : lengths)
                fits = fits && probe.Draw() % 16 == length;
            if (fits)
                return state;
        }
    }

    static void Fill(CEvAnt& individual, std::uint8_t first) {
        // The sum wraps at 256. Starts of 0x81 and 0x10 give the two parents different bytes even
        // after bit 7 is cleared.
        for (int i = 0; i < individual.Length(); ++i)
            individual.Genome()[i] = static_cast<std::uint8_t>(first + i);
    }
};
} // namespace

TEST_F(EvAntTest, RandomRuleDrawsTheStateBeforeTheTurn) {
    // 40 bytes are five states of eight rules, hence the modulo 5 for the state below.
    m_nLength = 8 * 5;
    g_Random.Seed(3);
    CRandom expected = g_Random;
    // Two statements fix the order; inside one sum the language would leave open which draw comes
    // first.
    const int state = expected.Draw() % 5;
    const int turn = expected.Draw() % 4;
    // State 4 with turn 3 gives 4 * 4 + 3 = 19, the largest rule at five states.
    EXPECT_EQ(CEvAnt::RandomRule(g_Random, m_nLength), state * 4 + turn);
    EXPECT_EQ(g_Random.GetState(), expected.GetState());
}

TEST_F(EvAntTest, OneStateGivesRulesZeroToThreeWithTwoDrawsEach) {
    g_Random.Seed(99);
    const std::uint32_t start = g_Random.GetState();
    CEvAnt individual(m_nLength);
    individual.Randomize(g_Random);
    EXPECT_EQ(DrawsSince(start), 16);
    // With one state the next state can only be 0, so just the turn, 0 to 3, is left in the byte.
    for (int i = 0; i < 8; ++i)
        EXPECT_LE(individual.Genome()[i], 3);
}

TEST_F(EvAntTest, MutateDrawsPositionStateAndTurn) {
    m_nLength = 16;
    CEvAnt individual(m_nLength);
    // 0xFC cannot come out of a mutation at two states, whose rules end at 7, so an unchanged byte
    // is noticed.
    for (int i = 0; i < 16; ++i)
        individual.Genome()[i] = 0x80 | 0x7C;
    g_Random.Seed(5);
    CRandom expected = g_Random;
    const int position = expected.Draw() % 16;
    const int state = expected.Draw() % 2;
    const int turn = expected.Draw() % 4;
    individual.Mutate(g_Random);
    EXPECT_EQ(g_Random.GetState(), expected.GetState());
    EXPECT_EQ(individual.Genome()[position], state * 4 + turn);
}

TEST_F(EvAntTest, CrossoverWithFifteenFirstCopiesOneParentInTwoDraws) {
    CEvAnt first(m_nLength), second(m_nLength), child(m_nLength);
    Fill(first, 0x81);
    Fill(second, 0x10);
    // 15 is more than the 8 bytes to fill, so the first segment is also the last: one draw for the
    // parent, one for the length.
    const std::uint32_t start = StateForLengths({15});
    g_Random.SetState(start);
    CRandom chooser;
    chooser.SetState(start);
    const bool fromFirst = chooser.Draw() % 2 == 0;
    CEvAnt::Crossover(first, second, child, g_Random);
    EXPECT_EQ(DrawsSince(start), 2);
    const CEvAnt& source = fromFirst ? first : second;
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(child.Genome()[i], source.Genome()[i] & 0x7F) << i;
}

TEST_F(EvAntTest, CrossoverFullAtASegmentEndDrawsUntilANonZeroLength) {
    CEvAnt first(m_nLength), second(m_nLength), child(m_nLength);
    Fill(first, 0x81);
    Fill(second, 0x10);
    // Two segments of 4 fill all 8 bytes, but a segment ends the crossover only if it is longer
    // than what remains. With 0 bytes left a draw of 0 is not, so drawing goes on until another
    // value comes.
    const std::uint32_t start = StateForLengths({4, 4});
    CRandom replay;
    replay.SetState(start);
    const bool fromFirst = replay.Draw() % 2 == 0;
    replay.Draw();
    replay.Draw();
    int expectedDraws = 4; // parent, 4, 4, and the first non-zero length
    // The draw that ends the loop is the one already counted in the 4.
    while (replay.Draw() % 16 == 0)
        ++expectedDraws;
    g_Random.SetState(start);
    CEvAnt::Crossover(first, second, child, g_Random);
    EXPECT_EQ(DrawsSince(start), expectedDraws);
    const CEvAnt& a = fromFirst ? first : second;
    const CEvAnt& b = fromFirst ? second : first;
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(child.Genome()[i], (i < 4 ? a : b).Genome()[i] & 0x7F) << i;
}

TEST_F(EvAntTest, ANewIndividualHasFitnessZeroWhateverItsMemoryHeld) {
    // A start genome is copied, fitness included, before anything walked it.
    alignas(CEvAnt) unsigned char storage[sizeof(CEvAnt)];
    // A fitness left uninitialised would show up as 0xA5 bytes instead of 0.
    std::memset(storage, 0xA5, sizeof storage);
    CEvAnt* individual = new (storage) CEvAnt(m_nLength);
    EXPECT_EQ(individual->m_nFitness, 0);
    individual->~CEvAnt();
}

TEST_F(EvAntTest, CopyKeepsUsedFlagsAndFitness) {
    CEvAnt source(m_nLength), copy(m_nLength);
    // 0x85 has the used flag set, which crossover clears but a copy must keep.
    Fill(source, 0x85);
    source.m_nFitness = 9;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.m_nFitness, 9);
    EXPECT_EQ(copy.Genome()[0], 0x85);
}

TEST_F(EvAntTest, GenomeTextMarksUsedRulesOnlyWhenAsked) {
    CEvAnt individual(m_nLength);
    for (int i = 0; i < 8; ++i)
        individual.Genome()[i] = 0;
    // A used rule with turn 2 and next state 0, printed as turn, comma and two-digit state.
    individual.Genome()[1] = 0x80 | 2;
    const std::string plain = "1\r\n0,00 |2,00 |0,00 |0,00 |0,00 |0,00 |0,00 |0,00 |\r\n";
    EXPECT_EQ(individual.GenomeText(false), plain);
    EXPECT_EQ(individual.GenomeText(true),
              "1\r\n0,00 |2,00*|0,00 |0,00 |0,00 |0,00 |0,00 |0,00 |\r\n");
}

namespace {
std::string Hex(const std::uint8_t* bytes, int count) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}
} // namespace

// Fixed results, so that a fault shared by every implementation still shows.
TEST_F(EvAntTest, CrossoverAtThirtyTwoStatesGivesTheseBytes) {
    m_nLength = 8 * 32;
    CEvAnt first(m_nLength), second(m_nLength), child(m_nLength);
    for (int i = 0; i < m_nLength; ++i) {
        // With bit 7 cleared the first parent's bytes lie in 0x40 to 0x7F and the second's in 0 to
        // 0x3F, so a child byte tells which parent it came from.
        first.Genome()[i] = static_cast<std::uint8_t>(0xC0 | (i & 0x3F)); // next states 16 ... 31
        second.Genome()[i] = static_cast<std::uint8_t>(0x80 | (i & 0x3F));
    }
    g_Random.Seed(2024);
    CEvAnt::Crossover(first, second, child, g_Random);
    // Per byte the parent it came from, with bit 7 cleared.
    std::string from;
    for (int i = 0; i < m_nLength; ++i) {
        const std::uint8_t byte = child.Genome()[i];
        from += byte == (first.Genome()[i] & 0x7F)    ? 'a'
                : byte == (second.Genome()[i] & 0x7F) ? 'b'
                                                      : '?';
    }
    EXPECT_EQ(from, "bbaabbbbbbbbaaaaaaaaaaaaaaabbbbbbbbbbbbbbaaaaaaaaaaabbbbbaaaaaaa"
                    "aabbbbbbbbbbbbaabbbbbbbbaaaaaaaaaabbbbbbbbbbbbbbbaaaaaaabbbbbbaa"
                    "aabbbbbbbbaaaaaaaabbbbbbbbbbbbbbaaaaaaaaaaaaaabbbbbbaaaaaaaaaaab"
                    "bbbaaaaaaaaaaaaabbbbbaaaaaaaaaaabaaabbaaabaaaaaaaaaaaaaaabbbbbbb");
    EXPECT_EQ(g_Random.GetState(), 64791509u);
}

TEST_F(EvAntTest, RandomGenomeFromAFixedSeedHasTheseBytes) {
    m_nLength = 8 * 5;
    g_Random.Seed(7);
    CEvAnt individual(m_nLength);
    individual.Randomize(g_Random);
    // The first byte 0x11 is 17, state 4 and turn 1; at five states no byte may exceed 0x13.
    EXPECT_EQ(Hex(individual.Genome(), m_nLength),
              "110707110106080e03090a030f0e02130a070106040e041108031013050f0908090201130c0f0801");
}

TEST_F(EvAntTest, MutateTakesThePositionModuloAnyGenomeLength) {
    struct Case {
        int m_Length;
        std::uint32_t m_Seed;
        const char* m_Changed;
    };
    // Length 24 has three states: "10=10" means byte 10 became 10, state 2 and turn 2.
    const Case cases[] = {
        {24, 1, "10=10 "},    {40, 8, "29=16 "},   {56, 3, "43=15 "},
        {200, 12, "126=97 "}, {248, 77, "140=5 "}, {256, 5, "36=91 "},
    };
    for (const Case& c : cases) {
        m_nLength = c.m_Length;
        CEvAnt individual(m_nLength);
        // A new rule is at most 127, so 0xFF marks the untouched bytes and the text lists each
        // change.
        std::fill_n(individual.Genome(), c.m_Length, 0xFF);
        g_Random.Seed(c.m_Seed);
        individual.Mutate(g_Random);
        std::string changed;
        for (int i = 0; i < c.m_Length; ++i)
            if (individual.Genome()[i] != 0xFF)
                changed += std::to_string(i) + "=" + std::to_string(individual.Genome()[i]) + " ";
        EXPECT_EQ(changed, c.m_Changed) << c.m_Length;
    }
}

namespace {
// The crossover as it is meant, a draw and a byte at a time, for the fast
// forms to be held against.
void CrossByTheRule(const CEvAnt& first, const CEvAnt& second, CEvAnt& child, CRandom& random) {
    const std::uint8_t* from = random.Draw() % 2 == 0 ? first.Genome() : second.Genome();
    const std::uint8_t* other = from == first.Genome() ? second.Genome() : first.Genome();
    const int length = child.Length();
    for (int i = 0;;) {
        const int segment = random.Draw() % 16;
        // Strictly greater: a segment that fits exactly fills the child but does not end the loop,
        // and at least one more length is drawn.
        const bool last = segment > length - i;
        const int end = last ? length : i + segment;
        for (; i < end; ++i)
            child.Genome()[i] = from[i] & 0x7F;
        if (last)
            return;
        // The parents change places even after a segment of length 0, so lengths 3, 0, 5 take all
        // eight bytes from the same parent.
        std::swap(from, other);
    }
}

void FillRandomly(CEvAnt& individual, CRandom& random) {
    // The cast keeps the low eight bits, bit 7 included, so the parents carry used flags that a
    // child must lose.
    for (int i = 0; i < individual.Length(); ++i)
        individual.Genome()[i] = static_cast<std::uint8_t>(random.Draw());
}

std::string Bytes(const CEvAnt& individual) {
    return Hex(individual.Genome(), individual.Length());
}
} // namespace

TEST_F(EvAntTest, CrossoverDrawsAndCopiesAsTheRuleSaysAtEveryLength) {
    // Genome bytes come from a generator of their own, so each crossover can start from its plain
    // seed.
    CRandom bytes;
    bytes.Seed(11);
    for (int length = 8; length <= 256; length += 8) {
        CEvAnt first(length), second(length), child(length), expected(length);
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            FillRandomly(first, bytes);
            FillRandomly(second, bytes);
            CRandom rule;
            rule.Seed(seed);
            CrossByTheRule(first, second, expected, rule);
            g_Random.Seed(seed);
            CEvAnt::Crossover(first, second, child, g_Random);
            ASSERT_EQ(Bytes(child), Bytes(expected)) << length << " " << seed;
            ASSERT_EQ(g_Random.GetState(), rule.GetState()) << length << " " << seed;
        }
    }
}

// Whole generations crossed at once against one child at a time: the vector
// blend at the lengths the machine takes it for (the others left undrawn),
// and the population's segments at every length, with enough parents that a
// pair seldom repeats and with two, where half the pairs are drawn again.
TEST_F(EvAntTest, GenerationCrossedAtOnceMatchesOneChildAtATime) {
    constexpr int CHILDREN = 200;
    using CCrossing = bool (*)(const CEvAnt*, const CDrawModulo&, CEvAnt*, std::size_t, CDrawAhead&,
                               CParentPair*);
    // Both forms share one signature: CrossShortGenomes reports whether it did the work, and the
    // lambda adds a constant true around CrossPopulation.
    const CCrossing crossings[] = {
        CrossShortGenomes, [](const CEvAnt* parents, const CDrawModulo& pick, CEvAnt* children,
                              std::size_t count, CDrawAhead& draws, CParentPair* origins) {
            CEvAnt::CrossPopulation(parents, pick, children, count, origins, draws);
            return true;
        }};
    CRandom bytes;
    bytes.Seed(5);
    for (const CCrossing cross : crossings)
        for (const int parentCount : {20, 2})
            for (int length = 8; length <= 256; length += 8) {
                const CDrawModulo pick(static_cast<std::uint32_t>(parentCount));
                std::vector<CEvAnt> parents, children, expected;
                for (int k = 0; k < parentCount; ++k) {
                    parents.emplace_back(length);
                    FillRandomly(parents.back(), bytes);
                }
                for (int k = 0; k < CHILDREN; ++k) {
                    children.emplace_back(length);
                    expected.emplace_back(length);
                }
                for (std::uint32_t seed = 0; seed < 20; ++seed) {
                    SCOPED_TRACE(testing::Message() << parentCount << " parents, length " << length
                                                    << ", seed " << seed);
                    g_Random.Seed(seed);
                    const std::uint32_t start = g_Random.GetState();
                    bool crossed = false;
                    std::vector<CParentPair> origins(CHILDREN);
                    {
                        // The inner scope ends draws before g_Random is read, as its state counts
                        // only once unused draws are back.
                        CDrawAhead draws(g_Random);
                        crossed = cross(parents.data(), pick, children.data(), children.size(),
                                        draws, origins.data());
                    }
                    // A refused length must leave the generator untouched, and its remaining seeds
                    // are skipped.
                    if (!crossed) {
                        EXPECT_EQ(g_Random.GetState(), start);
                        break;
                    }
                    CRandom single;
                    single.SetState(start);
                    std::vector<CParentPair> expectedOrigins;
                    for (CEvAnt& child : expected) {
                        int a = 0, b = 0;
                        // Both numbers are drawn again when they are equal, not just the second;
                        // the generation's crossing must make the same draws.
                        do {
                            a = pick(single.Draw());
                            b = pick(single.Draw());
                        } while (a == b);
                        expectedOrigins.push_back({a, b});
                        CEvAnt::Crossover(parents[static_cast<std::size_t>(a)],
                                          parents[static_cast<std::size_t>(b)], child, single);
                    }
                    for (std::size_t k = 0; k < CHILDREN; ++k) {
                        ASSERT_EQ(Bytes(children[k]), Bytes(expected[k])) << k;
                        // The bytes alone would not show a wrong parent that happens to share
                        // them, so the pair is compared as well.
                        ASSERT_EQ(origins[k].m_nFirst, expectedOrigins[k].m_nFirst) << k;
                        ASSERT_EQ(origins[k].m_nSecond, expectedOrigins[k].m_nSecond) << k;
                    }
                    ASSERT_EQ(g_Random.GetState(), single.GetState());
                }
            }
}
