#include "evolution/PopulationFile.h"

#include <sstream>
#include <vector>

#include "ModelFixture.h"

namespace {
// Two ended runs of three, two stages, three individuals of two states.
CPopulationState SmallState() {
    CPopulationState state;
    state.m_TrailSha256 = std::string(64, 'a');
    state.m_GenomeSha256 = std::string(63, '0') + "f";
    state.m_Values.numberEvolRuns = 3;
    state.m_Values.maxNumberGenerations = 50;
    state.m_Values.populationSize = 3;
    state.m_Values.numberParents = 2;
    state.m_Values.numberAntStates = 2;
    state.m_nStates = 2;
    state.m_bMarkRuleUsage = true;
    state.m_nRun = 3;
    state.m_nGeneration = 17;
    state.m_nFitness = 2;
    state.m_RandomState = 4294967295u;
    state.m_RunStartState = 12345;
    state.m_Runs = {{7, 50, 1}, {99, 3, 2}};
    state.m_FitnessCounts = {10, 20, 30};
    state.m_nTraceBytes = 812;
    for (int i = 0; i < 3 * 16; ++i)
        state.m_Genomes.push_back(
            static_cast<std::uint8_t>((i % 2) * 4 + i % 4 + (i % 5 == 0 ? 128 : 0)));
    state.m_Fitness = {1, 2, 0};
    return state;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.size() - 1));
    return lines;
}

std::string Text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}
} // namespace

using PopulationFileTest = ModelTest;

TEST_F(PopulationFileTest, WrittenStateReadsBackWhole) {
    const CPopulationState state = SmallState();
    const std::string text = FormatPopulationFile(state);
    CPopulationState read;
    CReadError error;
    ASSERT_TRUE(ParsePopulationFile(text, read, error)) << error.Describe();
    EXPECT_TRUE(read == state);
    EXPECT_EQ(FormatPopulationFile(read), text);
    for (const std::string& line : Lines(text))
        EXPECT_LE(line.size(), 79u) << line;
}

TEST_F(PopulationFileTest, DamagedFilesAreRefusedWithTheirLine) {
    const std::vector<std::string> lines = Lines(FormatPopulationFile(SmallState()));
    ASSERT_EQ(lines[6], "fitnesszahlen 3");
    ASSERT_EQ(lines[10], "stand 3 17 2 0");
    ASSERT_EQ(lines[16], "population 3");
    struct CCase {
        const char* m_Why;
        int m_Line; // 1-based; the line replaced, or removed when m_Text is REMOVED
        std::string m_Text;
        int m_ErrorLine;
        const char* m_Reason;
    };
    const std::string REMOVED = "\n";
    const CCase cases[] = {
        {"another format", 1, "4", 1, "keine Populationsdatei"},
        {"a later version", 1, "zorbel-population 2", 1, "keine Populationsdatei"},
        {"digest too short", 2, "parcours abc", 2, "Prüfsumme"},
        {"upper-case digest", 3, "startgenom " + std::string(64, 'A'), 3, "Prüfsumme"},
        {"keyword missing", 4, "1 50 2 3 2 8 7 1 2", 4, "erwartet: parameter"},
        {"parameter out of range", 4, "parameter 3 50 2 3 4 8 7 1 2", 4, "außerhalb"},
        {"a number too few", 4, "parameter 3 50 2 3 2 8 7 1", 4, "keine gültige Zahl"},
        {"two blanks", 4, "parameter 3 50 2  3 2 8 7 1 2", 4, "keine gültige Zahl"},
        {"plus sign", 5, "zustaende +2", 5, "keine gültige Zahl"},
        {"33 states", 5, "zustaende 33", 5, "außerhalb"},
        {"a run past the runs", 11, "stand 4 17 2 0", 11, "Stand"},
        {"a fitness past the stages", 11, "stand 3 17 3 0", 11, "Stand"},
        {"over with a run missing", 11, "stand 3 17 2 1", 14, "außerhalb"},
        {"generator state past 32 bits", 12, "zufall 4294967296 12345", 12, "außerhalb"},
        {"a run count that does not match", 14, "laeufe 1", 14, "außerhalb"},
        {"population not the parameters'", 17, "population 4", 17, "außerhalb"},
        {"odd hex", 19, "0123", 19, "Genomdaten"},
        {"next state past the genome", 19, "08" + std::string(30, '0'), 19, "Folgezustand"},
        {"best fitness not the population's", 20, "1", 23, "beste Fitness"},
        {"file ends early", 23, REMOVED, 23, "endet vorzeitig"},
    };
    for (const CCase& c : cases) {
        std::vector<std::string> damaged = lines;
        if (c.m_Text == REMOVED)
            damaged.erase(damaged.begin() + (c.m_Line - 1));
        else
            damaged[c.m_Line - 1] = c.m_Text;
        CPopulationState state = SmallState();
        state.m_nRun = 1;
        const CPopulationState before = state;
        CReadError error;
        EXPECT_FALSE(ParsePopulationFile(Text(damaged), state, error)) << c.m_Why;
        EXPECT_TRUE(state == before) << c.m_Why;
        EXPECT_EQ(error.m_Line, c.m_ErrorLine) << c.m_Why << ": " << error.Describe();
        EXPECT_NE(error.m_What.find(c.m_Reason), std::string::npos)
            << c.m_Why << ": " << error.Describe();
    }
    CPopulationState state;
    CReadError error;
    EXPECT_FALSE(ParsePopulationFile(Text(lines) + "\r\n", state, error));
    EXPECT_EQ(error.m_Line, static_cast<int>(lines.size()) + 1);
}
