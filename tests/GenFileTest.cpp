#include "core/GenFile.h"
#include "ModelFixture.h"
#include "platform/StatusBar.h"

namespace {
const std::string ZERO_LINE = "0,00 |0,00 |0,00 |0,00 |0,00 |0,00 |0,00 |0,00 |";

} // namespace

using GenFileTest = ModelTest;

TEST_F(GenFileTest, WritesCellsWithUsedMarks) {
    g_Gen.Rule(0, 0) = CRule{2, 5, 1};
    g_Gen.Rule(3, 7) = CRule{3, 31, 0};
    const std::string text = FormatGenFile(g_Gen.ToDocument());
    EXPECT_EQ(text, "4\r\n2,05*|" + ZERO_LINE.substr(6) + "\r\n" + ZERO_LINE + "\r\n" + ZERO_LINE +
                        "\r\n" + ZERO_LINE.substr(0, 42) + "3,31 |\r\n");
    EXPECT_EQ(FormatGenFile(g_Gen.ToDocument(), false).substr(3, 6), "2,05 |");
}

TEST_F(GenFileTest, PackedWriterMatchesTheGenomeWriter) {
    g_Gen.Rule(1, 2) = CRule{1, 3, 1};
    std::uint8_t bytes[32];
    CGen copy = g_Gen;
    copy.ToBytes(4, bytes);
    EXPECT_EQ(FormatPackedGenome(bytes, 4, true), FormatGenFile(g_Gen.ToDocument()));
    EXPECT_EQ(FormatPackedGenome(bytes, 4, false), FormatGenFile(g_Gen.ToDocument(), false));
}

TEST_F(GenFileTest, ReaderCellRules) {
    struct Case {
        const char* why;
        std::string line;
        int turn0, next0, turn1, next1;
    };
    const Case cases[] = {
        {"written form", "1,02*|3,01 |", 1, 2, 3, 1},
        {"single digit then blank", "1,2  |2,1  |", 1, 2, 2, 1},
        {"blank then digit", "1, 2 |2, 1 |", 1, 2, 2, 1},
        {"blank turn reads 0", " ,03 |x,01 |", 0, 3, 0, 1},
        {"short line reads zeros", "2,03", 2, 3, 0, 0},
        {"no digits give 0", "3,ab |1,-  |", 3, 0, 1, 0},
    };
    for (const Case& c : cases) {
        CGenDocument document;
        CReadError error;
        ASSERT_TRUE(ParseGenFile("4\n" + c.line + "\n\n\n\n", document, error))
            << c.why << ": " << error.Describe();
        EXPECT_EQ(document.m_Rules[0][0], (CRule{static_cast<std::int8_t>(c.turn0), c.next0, 0}))
            << c.why;
        EXPECT_EQ(document.m_Rules[0][1], (CRule{static_cast<std::int8_t>(c.turn1), c.next1, 0}))
            << c.why;
        EXPECT_EQ(document.m_Rules[0][7], CRule{}) << c.why;
    }
}

TEST_F(GenFileTest, RejectedFiles) {
    struct Case {
        const char* why;
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"empty", "", 1},
        {"count not a number", "4 \r\n", 1},
        {"no states", "0\r\n", 1},
        {"too many states", "33\r\n", 1},
        {"turn digit 4", "1\r\n4,00 |\r\n", 2},
        {"turn digit 9", "2\r\n0,00 |\r\n0,00 |9,00 |\r\n", 3},
        {"next state beyond the count", "2\r\n0,02 |\r\n\r\n", 2},
        {"negative next state", "2\r\n0,-1 |\r\n\r\n", 2},
        {"state line missing", "3\r\n" + ZERO_LINE + "\r\n" + ZERO_LINE + "\r\n", 4},
        {"overlong state line", "1\r\n" + ZERO_LINE + std::string(40, ' ') + "\r\n", 2},
        {"a state line of exactly 80 characters",
         "1\r\n" + ZERO_LINE + std::string(80 - ZERO_LINE.size(), ' ') + "\r\n", 2},
    };
    for (const Case& c : cases) {
        CGenDocument document;
        CReadError error;
        EXPECT_FALSE(ParseGenFile(c.text, document, error)) << c.why;
        EXPECT_EQ(error.m_Line, c.line) << c.why << ": " << error.Describe();
    }
}

TEST_F(GenFileTest, AStateLineOfExactly79CharactersIsRead) {
    // The 80-byte line buffer holds 79 characters.
    CGenDocument document;
    CReadError error;
    const std::string line =
        "1,00 |" + ZERO_LINE.substr(6) + std::string(79 - ZERO_LINE.size(), ' ');
    ASSERT_TRUE(ParseGenFile("1\r\n" + line + "\r\n", document, error)) << error.Describe();
    EXPECT_EQ(document.m_Rules[0][0].m_Turn, 1);
    EXPECT_EQ(document.m_Rules[0][0].m_NextState, 0);
}

TEST_F(GenFileTest, SaveLoadRoundTripClearsUsedFlagsAndKeepsUpperStatesZero) {
    TempDir dir;
    const std::string path = dir.File("g.gen");
    g_Gen.SetNumStates(6);
    for (int s = 0; s < 6; ++s)
        for (int v = 0; v < ANT_VIEWS; ++v)
            g_Gen.Rule(s, v) = CRule{static_cast<std::int8_t>((s + v) % 4), (s * v) % 6, 1};
    g_Gen.Rule(20, 3) = CRule{1, 1, 0}; // beyond the active states: not stored
    CFileDialog save = ScriptedDialog(path);
    ASSERT_EQ(g_Gen.SaveToFile(save).m_Result, EFileResult::Done);
    EXPECT_EQ(ReadBytes(path).size(), 3 + 6 * 50u);
    EXPECT_EQ(g_StatusBar.PanelText(2), "Genom: g.gen");

    CGenDocument expected = g_Gen.ToDocument();
    for (auto& state : expected.m_Rules)
        for (auto& rule : state)
            rule.m_Used = 0;
    expected.m_Rules[20][3] = CRule{};
    g_Gen.Rule(0, 0).m_Used = 1;
    CFileDialog open = ScriptedDialog(path);
    ASSERT_EQ(g_Gen.LoadFromFile(open).m_Result, EFileResult::Done);
    EXPECT_TRUE(g_Gen.ToDocument() == expected);
}

TEST_F(GenFileTest, RejectedLoadKeepsTheGenome) {
    TempDir dir;
    const std::string path = dir.File("bad.gen");
    WriteBytes(path, "2\r\n0,01 |\r\n"); // second state line missing
    g_Gen.SetNumStates(3);
    g_Gen.Rule(2, 5) = CRule{3, 2, 1};
    const CGenDocument before = g_Gen.ToDocument();
    const std::string status = g_StatusBar.PanelText(2);
    CFileDialog open = ScriptedDialog(path);
    const CFileOutcome outcome = g_Gen.LoadFromFile(open);
    EXPECT_EQ(outcome.m_Result, EFileResult::Failed);
    EXPECT_EQ(outcome.m_Error.m_Line, 3);
    EXPECT_TRUE(g_Gen.ToDocument() == before);
    EXPECT_EQ(g_StatusBar.PanelText(2), status);
}
