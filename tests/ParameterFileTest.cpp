#include "evolution/ParameterFile.h"
#include "ModelFixture.h"
#include "platform/StatusBar.h"

namespace {
const char* STANDARD_FILE = "1  Anzahl der Evolutionslaeufe\r\n"
                            "200  max. Anzahl der Generationen pro Lauf\r\n"
                            "4  Anzahl der inneren Zustaende der Ameise\r\n"
                            "200  Populationsgroesse\r\n"
                            "20  Anzahl Eltern\r\n"
                            "8  Mutationsrate in %\r\n"
                            "7  Saat des Zufallszahlengenerators\r\n"
                            "Random  Startgenom\r\n"
                            "MaxFitGenomes  Dokumentationsumfang\r\n";

// The standard file with line `line` (1-based) replaced.
std::string WithLine(int line, const std::string& text) {
    std::string file = STANDARD_FILE;
    std::size_t start = 0;
    for (int i = 1; i < line; ++i)
        start = file.find("\r\n", start) + 2;
    const std::size_t end = file.find("\r\n", start);
    return file.replace(start, end - start, text);
}
} // namespace

using ParameterFileTest = ModelTest;

TEST_F(ParameterFileTest, StandardValuesWriteTheKnownFile) {
    EXPECT_EQ(FormatParameterFile(g_Param.Values()), STANDARD_FILE);
}

TEST_F(ParameterFileTest, AcceptedValuesAndKeywords) {
    struct Case {
        const char* why;
        std::string text;
        CParameterValues expected;
    };
    CParameterValues current = {}, sevenLines = {}, lower = {}, stages = {}, limits = {};
    current.startGenome = START_CURRENT;
    sevenLines.docuLevel = DOCU_NONE;
    lower.startGenome = START_RANDOM;
    stages.docuLevel = DOCU_STAGE_GENOMES;
    limits.populationSize = 9999;
    limits.numberParents = 9999;
    limits.randomSeed = 9999;
    limits.mutationRatePercent = 100;
    limits.numberAntStates = 32;
    std::string sevenLineFile = STANDARD_FILE;
    sevenLineFile.resize(sevenLineFile.find("Random"));
    const Case cases[] = {
        {"standard", STANDARD_FILE, CParameterValues{}},
        {"Current", WithLine(8, "Current  Startgenom"), current},
        {"seven lines", sevenLineFile, sevenLines},
        {"lower-case keyword", WithLine(8, "current  x"), lower},
        {"StageGenomes", WithLine(9, "StageGenomes  x"), stages},
        {"overlong keyword line", WithLine(9, "StageGenomes  " + std::string(90, 'x')), stages},
        // The 80-byte line buffer holds 79 characters.
        {"a line of exactly 79 characters", WithLine(4, "200  " + std::string(74, 'x')),
         CParameterValues{}},
        {"limits", "1 a\n200 b\n32 c\n9999 d\n9999 e\n100 f\n9999 g\nRandom h\nMaxFitGenomes i\n",
         limits},
    };
    for (const Case& c : cases) {
        CParameterValues values;
        values.numberEvolRuns = 77;
        CReadError error;
        ASSERT_TRUE(ParseParameterFile(c.text, values, error)) << c.why << ": " << error.Describe();
        EXPECT_EQ(values, c.expected) << c.why;
    }
}

TEST_F(ParameterFileTest, RejectedValuesNameTheLine) {
    struct Case {
        const char* why;
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"value without a blank", WithLine(1, "12"), 1},
        {"line begins with a blank", WithLine(2, " 200  x"), 2},
        {"not a number", WithLine(2, "zwei  x"), 2},
        {"runs zero", WithLine(1, "0  x"), 1},
        {"generations above 9999", WithLine(2, "10000  x"), 2},
        {"states above 32", WithLine(3, "33  x"), 3},
        {"population zero", WithLine(4, "0  x"), 4},
        {"parents above population", WithLine(5, "201  x"), 5},
        {"parents negative", WithLine(5, "-1  x"), 5},
        {"mutation above 100", WithLine(6, "101  x"), 6},
        {"seed negative", WithLine(7, "-5  x"), 7},
        {"seed above 9999", WithLine(7, "10000  x"), 7},
        {"file ends after four lines", "1 a\n2 b\n3 c\n4 d\n", 5},
        {"overlong line", WithLine(4, "200  " + std::string(80, 'x')), 4},
        {"a line of exactly 80 characters", WithLine(4, "200  " + std::string(75, 'x')), 4},
    };
    for (const Case& c : cases) {
        CParameterValues values;
        CReadError error;
        EXPECT_FALSE(ParseParameterFile(c.text, values, error)) << c.why;
        EXPECT_EQ(error.m_Line, c.line) << c.why << ": " << error.Describe();
        EXPECT_EQ(values, CParameterValues{}) << c.why;
    }
}

TEST_F(ParameterFileTest, RejectedLoadKeepsEveryValue) {
    TempDir dir;
    const std::string path = dir.File("bad.par");
    WriteBytes(path, WithLine(2, "viele  x"));
    g_Param.numberEvolRuns = 5;
    g_Param.randomSeed = 42;
    const CParameterValues before = g_Param.Values();
    CFileDialog open = ScriptedDialog(path);
    const CFileOutcome outcome = g_Param.LoadFromFile(open);
    EXPECT_EQ(outcome.m_Result, EFileResult::Failed);
    EXPECT_EQ(outcome.m_Error.Describe(), "Zeile 2: keine gültige Zahl.");
    EXPECT_EQ(g_Param.Values(), before);
    EXPECT_EQ(g_StatusBar.PanelText(1), "Parameter");
}

TEST_F(ParameterFileTest, SaveReadsBackAndLeavesGenomeAndDocumentationToTheCaller) {
    TempDir dir;
    const std::string path = dir.File("std.par");
    g_Param.randomSeed = 9999;
    g_Param.numberAntStates = 9;
    g_Param.docuLevel = DOCU_STATISTICS;
    const CParameterValues saved = g_Param.Values();
    const std::string docuDir = g_DocuDir;
    CFileDialog save = ScriptedDialog(path);
    const CFileOutcome outcome = g_Param.SaveToFile(save);
    ASSERT_EQ(outcome.m_Result, EFileResult::Done);
    EXPECT_EQ(DocuDirOfFile(outcome.m_FileName), dir.Path().string() + "/");
    EXPECT_EQ(g_DocuDir, docuDir);
    EXPECT_EQ(g_StatusBar.PanelText(1), "Parameter: " + path);

    g_Param.SetStandardValues();
    CFileDialog open = ScriptedDialog(path);
    ASSERT_EQ(g_Param.LoadFromFile(open).m_Result, EFileResult::Done);
    EXPECT_EQ(g_Param.Values(), saved);
    EXPECT_EQ(g_Gen.GetNumStates(), 4);

    CFileDialog failing = ScriptedDialog(dir.File("missing/x.par"));
    EXPECT_EQ(g_Param.SaveToFile(failing).m_Result, EFileResult::Failed);
}

TEST_F(ParameterFileTest, DocumentationDirectoryStartsAsTheWorkingDirectory) {
    EXPECT_EQ(g_DocuDir, std::filesystem::current_path().string() + "/");
}
