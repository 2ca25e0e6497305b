#include "core/TrailFile.h"
#include "ModelFixture.h"
#include "platform/StatusBar.h"

namespace {
std::string Rows(int count = 32, const std::string& row = std::string(32, '-'),
                 const std::string& end = "\r\n") {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += row + end;
    return text;
}

// A small trail: two marks, stages A (row 5, col 12, 30) and B (31, 31, 1000).
void BuildSample() {
    g_Trail.ToggleMark(0, 0);
    g_Trail.ToggleMark(31, 30);
    g_Trail.ToggleStage(5, 12);
    for (int i = 1; i < 30; ++i)
        g_Trail.IncreaseMaxSteps();
    g_Trail.ToggleStage(31, 31);
    for (int i = 1; i < 1000; ++i)
        g_Trail.IncreaseMaxSteps();
}
} // namespace

using TrailFileTest = ModelTest;

TEST(StageLineTest, FixedColumnsColumnFirst) {
    EXPECT_EQ(FormatStageLine({5, 12, 30}), " 12            5             30      ");
    EXPECT_EQ(FormatStageLine({5, 12, 30}).size(), 37u);
    const std::string corner = FormatStageLine({31, 31, 1000});
    EXPECT_EQ(corner.size(), 40u);
    EXPECT_EQ(corner.substr(1, 2), "31");
    EXPECT_EQ(corner.substr(15, 2), "31");
    EXPECT_EQ(corner.substr(29, 4), "1000");
    EXPECT_EQ(FormatStageLine({0, 0, -4}), " 0             0             -4     ");
}

TEST_F(TrailFileTest, EmptyTrailWritesZeroAndDashes) {
    EXPECT_EQ(FormatTrailFile(g_Trail.ToDocument()), "0\r\n" + Rows());
}

TEST_F(TrailFileTest, AcceptedFiles) {
    struct Case {
        const char* why;
        std::string text;
        int stages;
    };
    const std::string marks = "*" + std::string(31, ' ');
    const Case cases[] = {
        {"bare LF line ends",
         "1\n" + Rows(32, std::string(32, '-'), "\n") + " 3              4             10\n", 1},
        {"blanks for empty cells", "0\r\n" + Rows(32, marks), 0},
        {"short rows leave cells unmarked", "0\r\n" + Rows(32, "**"), 0},
        {"negative count means no stages", "-3\r\n" + Rows(), 0},
        {"leading spaces before the count", "  1\r\n" + Rows() + " 0         0         1", 1},
        {"extra lines ignored", "1\r\n" + Rows() + " 1         1         1\r\n garbage\r\n", 1},
        {"negative budget", "1\r\n" + Rows() + " 7              8             -12\r\n", 1},
        {"32-bit budget", "1\r\n" + Rows() + " 7              8             2147483647\r\n", 1},
        // The 80-byte line buffer holds 79 characters.
        {"a row line of exactly 79 characters",
         "0\r\n" + Rows(4) + std::string(79, '-') + "\r\n" + Rows(27), 0},
    };
    for (const Case& c : cases) {
        CTrailDocument document;
        CReadError error;
        EXPECT_TRUE(ParseTrailFile(c.text, document, error)) << c.why << ": " << error.Describe();
        EXPECT_EQ(static_cast<int>(document.m_Stages.size()), c.stages) << c.why;
    }
}

TEST_F(TrailFileTest, ShortRowLineLeavesTheRestUnmarked) {
    CTrailDocument document;
    CReadError error;
    ASSERT_TRUE(ParseTrailFile("0\r\n" + Rows(32, "*-*"), document, error));
    EXPECT_EQ(document.m_Marks[7][0], 1);
    EXPECT_EQ(document.m_Marks[7][1], 0);
    EXPECT_EQ(document.m_Marks[7][2], 1);
    EXPECT_EQ(document.m_Marks[7][3], 0);
    EXPECT_EQ(document.m_Marks[7][31], 0);
}

TEST_F(TrailFileTest, RejectedFilesNameTheLine) {
    struct Case {
        const char* why;
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"empty file", "", 1},
        {"count with trailing blank", "3 \r\n" + Rows(), 1},
        {"count not a number", "drei\r\n" + Rows(), 1},
        {"row missing", "0\r\n" + Rows(31), 33},
        {"stage line missing", "2\r\n" + Rows() + " 1         1         1\r\n", 35},
        {"numbers from position 0", "1\r\n" + Rows() + "1 2 3\r\n", 34},
        {"empty budget window", "1\r\n" + Rows() + " 1         2\r\n", 34},
        {"row outside the field", "1\r\n" + Rows() + " 1         32        5\r\n", 34},
        {"column negative", "1\r\n" + Rows() + " -1        2         5\r\n", 34},
        {"overlong row line", "0\r\n" + Rows(4) + std::string(80, '-') + "\r\n" + Rows(27), 6},
        {"budget beyond 32 bits", "1\r\n" + Rows() + " 1         2         2147483648\r\n", 34},
    };
    for (const Case& c : cases) {
        CTrailDocument document;
        CReadError error;
        EXPECT_FALSE(ParseTrailFile(c.text, document, error)) << c.why;
        EXPECT_EQ(error.m_Line, c.line) << c.why << ": " << error.Describe();
        EXPECT_FALSE(error.m_What.empty());
    }
}

TEST_F(TrailFileTest, SaveThenLoadRestoresMarksStagesAndShowsTheName) {
    TempDir dir;
    const std::string path = dir.File("sample.trl");
    BuildSample();
    const CTrailDocument before = g_Trail.ToDocument();
    CFileDialog save = ScriptedDialog(path);
    ASSERT_EQ(g_Trail.SaveToFile(save).m_Result, EFileResult::Done);
    EXPECT_EQ(g_StatusBar.PanelText(0), "Parcours: sample.trl");
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.substr(0, 3), "2\r\n");
    EXPECT_NE(bytes.find("\r\n 12            5             30      \r\n"), std::string::npos);

    ResetGlobals();
    CFileDialog open = ScriptedDialog(path);
    ASSERT_EQ(g_Trail.LoadFromFile(open).m_Result, EFileResult::Done);
    EXPECT_TRUE(g_Trail.ToDocument() == before);
    EXPECT_EQ(g_Trail.CurrentStageIndex(), 0);
    EXPECT_EQ(g_StatusBar.PanelText(0), "Parcours: sample.trl");
}

TEST_F(TrailFileTest, RejectedLoadChangesNothing) {
    TempDir dir;
    const std::string path = dir.File("bad.trl");
    WriteBytes(path, "2\r\n" + Rows() + " 1         1         1\r\n"); // one stage line short
    BuildSample();
    g_Trail.SelectPreviousStage();
    const CTrailDocument before = g_Trail.ToDocument();
    const std::string status = g_StatusBar.PanelText(0);
    CFileDialog open = ScriptedDialog(path);
    const CFileOutcome outcome = g_Trail.LoadFromFile(open);
    EXPECT_EQ(outcome.m_Result, EFileResult::Failed);
    EXPECT_EQ(outcome.m_Error.Describe(), "Zeile 35: Datei endet vorzeitig.");
    EXPECT_TRUE(g_Trail.ToDocument() == before);
    EXPECT_EQ(g_Trail.CurrentStageIndex(), 0);
    EXPECT_EQ(g_StatusBar.PanelText(0), status);

    CFileDialog missing = ScriptedDialog(dir.File("nothere.trl"));
    EXPECT_EQ(g_Trail.LoadFromFile(missing).m_Result, EFileResult::Failed);
    CFileDialog cancel = ScriptedDialog("");
    EXPECT_EQ(g_Trail.LoadFromFile(cancel).m_Result, EFileResult::Cancelled);
    EXPECT_EQ(g_Trail.Stages(), before.m_Stages);
}

TEST_F(TrailFileTest, FailedSaveKeepsTheModifiedSign) {
    TempDir dir;
    BuildSample();
    CFileDialog save = ScriptedDialog(dir.File("no/such/dir/x.trl"));
    EXPECT_EQ(g_Trail.SaveToFile(save).m_Result, EFileResult::Failed);
    EXPECT_EQ(g_StatusBar.PanelText(0), "Parcours: *");
    EXPECT_EQ(g_Trail.m_File.FileName(), "x.trl");
}
