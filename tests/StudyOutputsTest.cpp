#include <gtest/gtest.h>

#include <regex>

#include "VariedFixture.h"
#include "lab/StudySvg.h"
#include "lab/StudyTable.h"

namespace {
// Population 100, at most 6 generations: one of two runs solved in
// generation 2, so I = 100 x 2 x 7 = 1400 at generation 2.
CExperimentStatistics HalfSolved() {
    return ComputeStatistics(CRunTable{100, 6, {{2, true, 17, 1}, {6, false, 99, 50}}});
}

CExperimentStatistics Unsolved() {
    return ComputeStatistics(CRunTable{100, 6, {{6, false, 17, 1}}});
}

CExperimentStatistics AllSolved(std::int32_t generations) {
    return ComputeStatistics(CRunTable{100, 6, {{generations, true, 5, 1}}});
}

// Elements closed in the order opened, attributes quoted, no stray "&": what
// an XML reader needs to show the picture at all.
bool WellFormed(const std::string& xml) {
    static const std::regex TAG(
        R"(<(/?)([a-zA-Z]+)((\s+[a-zA-Z][a-zA-Z0-9:-]*="[^"<&]*")*)\s*(/?)>)");
    std::vector<std::string> open;
    std::size_t at = xml.find("?>");
    if (!xml.starts_with("<?xml ") || at == std::string::npos)
        return false;
    at += 2;
    while (true) {
        const std::size_t tag = xml.find('<', at);
        const std::string text = xml.substr(at, tag - at);
        if (text.find('&') != std::string::npos || text.find('>') != std::string::npos)
            return false;
        if (tag == std::string::npos)
            return open.empty();
        std::smatch match;
        const std::string rest = xml.substr(tag, xml.find('>', tag) + 1 - tag);
        if (!std::regex_match(rest, match, TAG))
            return false;
        if (match[1].length() > 0) {
            if (open.empty() || open.back() != match[2])
                return false;
            open.pop_back();
        } else if (match[5].length() == 0) {
            open.push_back(match[2]);
        }
        at = tag + rest.size();
    }
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}
} // namespace

TEST(StudyOutputsTest, TableHasALinePerSettingInFixedColumns) {
    const std::string table =
        StudyTable({{"mutation=2", HalfSolved(), std::nullopt},
                    {"mutation=16", Unsolved(), CComparison{"mutation=2", 0.001, 0.0034}}});
    EXPECT_EQ(table, "Einstellung   Läufe  Erfolge  Erfolgsrate    95 %-Intervall  Median"
                     "  Rechenaufwand      95 %-Intervall  Generation  Wiederholt"
                     "  Vergleich mit der besten\n"
                     "mutation=2        2        1         50 %    9,5 % … 90,5 %       2"
                     "           1400         400 … 9 400           2           0"
                     "                     beste\n"
                     "mutation=16       1        0          0 %      0 % … 79,3 %       –"
                     "              –                   –           –           0"
                     "    schlechter (p = 0,003)\n");
}

TEST(StudyOutputsTest, OneParameterGivesBarsWithIntervalsAndTheEffortLine) {
    const CVaried mutation = Varied("mutation=2,4,8");
    const std::string svg = StudySvg({mutation}, {HalfSolved(), Unsolved(), std::nullopt});
    EXPECT_TRUE(WellFormed(svg)) << svg;
    for (const char* part : {"<svg xmlns=\"http://www.w3.org/2000/svg\"", ">Mutationsrate in %<",
                             ">Erfolgsrate mit 95 %-Intervall<", ">Rechenaufwand (Individuen)<",
                             ">2<", ">4<", ">8<", ">1 400<", ">kein Erfolg<", ">fehlt<"})
        EXPECT_NE(svg.find(part), std::string::npos) << part;
    // Bars for the two settings there are, each with its whisker and two caps.
    EXPECT_EQ(Count(svg, "class=\"rate\""), 2u);
    EXPECT_EQ(Count(svg, "class=\"interval\""), 6u);
    EXPECT_EQ(Count(svg, "class=\"effort\""), 1u);
}

TEST(StudyOutputsTest, TwoParametersGiveAGridColouredBySuccessRate) {
    const CVaried mutation = Varied("mutation=2,4");
    const CVaried population = Varied("population=100,200,400");
    const CSettingFigures figures = {Unsolved(),   HalfSolved(), Unsolved(),
                                     std::nullopt, Unsolved(),   AllSolved(3)};
    const std::string svg = StudySvg({mutation, population}, figures);
    EXPECT_TRUE(WellFormed(svg)) << svg;
    for (const char* part : {">Mutationsrate in %<", ">Populationsgröße<", ">100<", ">400<",
                             ">1 400<", ">300<", ">fehlt<", ">50 %<", ">Erfolgsrate<"})
        EXPECT_NE(svg.find(part), std::string::npos) << part;
    EXPECT_EQ(Count(svg, "class=\"cell\""), 6u);
    // The last setting is the second row's third cell; all its runs succeeded.
    EXPECT_NE(svg.find("x=\"380.0\" y=\"126.0\" width=\"110.0\" height=\"56.0\" class=\"cell\" "
                       "fill=\"#08519c\""),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("x=\"160.0\" y=\"126.0\" width=\"110.0\" height=\"56.0\" class=\"cell\" "
                       "fill=\"#eeeeee\""),
              std::string::npos);
    EXPECT_NE(svg.find("x=\"270.0\" y=\"70.0\" width=\"110.0\" height=\"56.0\" class=\"cell\" "
                       "fill=\"#80a6ce\""),
              std::string::npos);
    EXPECT_NE(svg.find("x=\"160.0\" y=\"70.0\" width=\"110.0\" height=\"56.0\" class=\"cell\" "
                       "fill=\"#f7fbff\""),
              std::string::npos);
    EXPECT_EQ(StudySvg({mutation, population, Varied("states=2")}, {}), "");
}
