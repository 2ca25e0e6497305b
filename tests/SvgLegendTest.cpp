#include <gtest/gtest.h>

#include "SvgLayoutCheck.h"
#include "lab/figures/SvgText.h"
#include "lab/pictures/SvgLegend.h"

namespace {
struct CPlaced {
    std::string m_Text;
    double m_X;
    double m_Baseline;
};

std::vector<CPlaced> Placed(const std::string& svg) {
    std::vector<CPlaced> placed;
    for (const CSvgLabel& text : SvgTexts(svg))
        placed.push_back({text.m_Content, text.m_Box.m_nLeft / 10.0, 0});
    std::size_t k = 0;
    for (const std::string& element : SvgElements(svg, "text"))
        placed[k++].m_Baseline = std::stod(SvgAttribute(element, "y"));
    return placed;
}
} // namespace

// Entries go left to right; one that does not fit starts a row, the rows
// above the given baseline, the last on it.
TEST(SvgLegendTest, AnEntryThatDoesNotFitStartsARowAndTheLastRowKeepsTheBaseline) {
    const std::string line = "stroke=\"black\"";
    struct CCase {
        const char* m_Name;
        double m_Right;
        std::vector<double> m_Baselines;
    } const cases[] = {{"one row", 800, {50, 50, 50}},
                       {"two rows", 400, {32, 32, 50}},
                       {"a row each", 260, {14, 32, 50}}};
    for (const CCase& test : cases) {
        CSvgLegend legend(20, test.m_Right, 50);
        legend.AddLine(line, "Erfolgsrate mit 95 %-Intervall");
        legend.AddBox("fill=\"none\"", "Rahmen");
        legend.AddLine(line, "Rechenaufwand mit Intervall");
        const std::vector<CPlaced> placed = Placed(legend.Svg());
        ASSERT_EQ(placed.size(), 3u) << test.m_Name;
        for (std::size_t k = 0; k < placed.size(); ++k) {
            EXPECT_EQ(placed[k].m_Baseline, test.m_Baselines[k]) << test.m_Name << " " << k;
            EXPECT_LE(placed[k].m_X + TextWidth(placed[k].m_Text, 13), test.m_Right)
                << test.m_Name << " " << k;
            // The first of each row starts at the left, after its sample.
            if (k == 0 || placed[k].m_Baseline != placed[k - 1].m_Baseline)
                EXPECT_LT(placed[k].m_X, 20 + 40) << test.m_Name << " " << k;
            else
                EXPECT_GT(placed[k].m_X, placed[k - 1].m_X + TextWidth(placed[k - 1].m_Text, 13))
                    << test.m_Name << " " << k;
        }
    }
}
