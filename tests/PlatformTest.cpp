#include <gtest/gtest.h>

#include "platform/Assert.h"
#include "platform/NumberConversion.h"
#include "platform/Random.h"
#include "platform/TextFile.h"

TEST(RandomTest, FirstDrawsAfterSeedingSevenFollowTheFormula) {
    // state = state * 22695477 + 1 (mod 2^32), draw = (state >> 16) & 0x7FFF.
    // Seeding: state 7, then one discarded draw (state 158868340).
    CRandom random;
    random.Seed(7);
    EXPECT_EQ(random.GetState(), 158868340u);
    const int expected[] = {31604, 10557, 7276, 9515, 12651};
    for (int value : expected)
        EXPECT_EQ(random.Draw(), value);
    EXPECT_EQ(random.GetState(), 829110961u);
}

TEST(RandomTest, SeedIsTakenAsUnsigned) {
    CRandom a, b;
    a.Seed(static_cast<std::uint32_t>(-1));
    b.Seed(0xFFFFFFFFu);
    EXPECT_EQ(a.Draw(), b.Draw());
}

TEST(NumberConversionTest, ConvertsWholeStringsOnly) {
    struct Case {
        const char* text;
        bool ok;
        std::int32_t value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"  42", true, 42},
        {"-7", true, -7},
        {"+7", true, 7},
        {"  -2147483648", true, INT32_MIN},
        {"2147483647", true, INT32_MAX},
        {"2147483648", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"3 ", false, 0},
        {"3x", false, 0},
        {"1 2", false, 0},
        {"\t3", false, 0},
        {"- 3", false, 0},
        {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        std::int32_t value = 12345;
        EXPECT_EQ(StrToInt32(c.text, value), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(LineReaderTest, DropsCrOnlyBeforeLf) {
    CLineReader reader("a\r\nb\nc\rd\r\n\r\nlast");
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.Next(line))
        lines.emplace_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c\rd", "", "last"}));
    EXPECT_EQ(reader.LineNumber(), 5);
}

TEST(AssertDeathTest, ReportsConditionUnitAndLineThroughTheHook) {
    EXPECT_EQ(AssertReport("view < ANT_VIEWS", "Ant", 17),
              "Assertion fehlgeschlagen: view < ANT_VIEWS (Unit Ant, Zeile 17)");
    EXPECT_DEATH(
        {
            SetAssertHook([](const std::string& report) {
                std::fprintf(stderr, "hook saw: %s\n", report.c_str());
            });
            const int view = 9;
            ZORBEL_ASSERT(view < 8, "Ant");
        },
        "hook saw: Assertion fehlgeschlagen: view < 8 \\(Unit Ant, Zeile [0-9]+\\)");
}

// The distance follows the generator around its whole cycle, both ways.
TEST(RandomTest, DrawsBetweenCountsTheDrawsFromOneStateToAnother) {
    for (const std::uint32_t draws : {0u, 1u, 2u, 1000u, 123457u}) {
        CRandom random;
        random.Seed(4711);
        const std::uint32_t from = random.GetState();
        for (std::uint32_t i = 0; i < draws; ++i)
            random.Draw();
        EXPECT_EQ(CRandom::DrawsBetween(from, random.GetState()), draws);
        EXPECT_EQ(CRandom::DrawsBetween(random.GetState(), from), 0u - draws);
    }
}
