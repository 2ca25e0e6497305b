#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "StudyFixture.h"
#include "SvgLayoutCheck.h"
#include "lab/figures/SvgText.h"
#include "lab/pictures/EffortSvg.h"
#include "lab/pictures/TwoAxes.h"

namespace {
// Runs solved at those generations, the others unsolved at the limit.
CRunTable Runs(std::int32_t population, std::int32_t generations,
               const std::vector<std::int32_t>& solvedAt, std::size_t unsolved) {
    CRunTable table{population, generations, {}};
    std::uint32_t state = 1;
    for (std::int32_t generation : solvedAt)
        table.m_Runs.push_back({generation, true, state++, 0});
    for (std::size_t k = 0; k < unsolved; ++k)
        table.m_Runs.push_back({generations, false, state++, 0});
    return table;
}

// The labels of the right axis, spaces between thousands removed, from the bottom up.
std::vector<double> RightAxisLabels(const std::string& svg) {
    std::vector<double> labels;
    const std::string x = SvgNumber(CTwoAxes::LEFT + CTwoAxes::PLOT_W + 8);
    for (const std::string& text : SvgElements(svg, "text"))
        if (SvgAttribute(text, "x") == x) {
            const std::size_t begin = svg.find(text) + text.size();
            std::string label = svg.substr(begin, svg.find('<', begin) - begin);
            std::erase(label, ' ');
            labels.push_back(std::stod(label));
        }
    return labels;
}

struct CCurveCase {
    const char* m_Name;
    CRunTable m_Table;
    bool m_bLogarithmic;
};
} // namespace

TEST(EffortSvgTest,
     RightAxisIsLogarithmicWhereTheMostIsMoreThanTenTimesTheLeastAndNoLabelIsCovered) {
    // 1 of 400 runs solved in generation 1 needs 1000 x 1 x 1840 individuals
    // there; all solved by generation 3 need 3000: three decades and more.
    std::vector<std::int32_t> spike(400, 3);
    spike[0] = 1;
    std::vector<std::int32_t> fromTheStart(5, 1);
    const CCurveCase cases[] = {
        {"spike at the first success", Runs(1000, 20, spike, 0), true},
        {"no success", Runs(50, 12, {}, 10), false},
        // I = 100 x i: 100 … 1000, 100 … 1100 and 100 … 200 000.
        {"solved from generation 1, ten times", Runs(100, 10, fromTheStart, 0), false},
        {"solved from generation 1, eleven times", Runs(100, 11, fromTheStart, 0), true},
        {"solved from generation 1, long", Runs(100, 2000, fromTheStart, 0), true},
        {"flat: solved at the limit only", Runs(100, 30, {30, 30, 30}, 2), false},
        {"rising and falling", Runs(100, 6, {2, 4, 5}, 1), false},
    };
    for (const CCurveCase& test : cases) {
        const std::vector<CEffortPoint> curve = EffortCurve(test.m_Table);
        const std::string svg = EffortSvg(curve, ComputeStatistics(test.m_Table).m_Effort);
        const std::vector<double> labels = RightAxisLabels(svg);
        const bool solved = std::any_of(curve.begin(), curve.end(), [](const CEffortPoint& p) {
            return p.m_nIndividuals.has_value();
        });
        ASSERT_EQ(labels.empty(), !solved) << test.m_Name;
        if (test.m_bLogarithmic) {
            ASSERT_GE(labels.size(), 3u) << test.m_Name;
            for (std::size_t k = 1; k < labels.size(); ++k)
                EXPECT_EQ(labels[k], 10 * labels[k - 1]) << test.m_Name;
        } else if (solved) {
            EXPECT_EQ(labels.front(), 0) << test.m_Name << ": a linear axis starts at 0";
        }
        for (const CEffortPoint& point : curve)
            if (point.m_nIndividuals) {
                EXPECT_GE(static_cast<double>(*point.m_nIndividuals), labels.front())
                    << test.m_Name;
                EXPECT_LE(static_cast<double>(*point.m_nIndividuals), labels.back()) << test.m_Name;
            }
        EXPECT_EQ(svg.find(", logarithmisch<") != std::string::npos, test.m_bLogarithmic)
            << test.m_Name;
        EXPECT_NE(svg.find(solved ? ">Minimum: " : ">Kein Lauf erfolgreich"), std::string::npos)
            << test.m_Name;
        ExpectLabelsClear(svg, test.m_Name);
    }
}

TEST(EffortSvgTest, AxisScaleTurnsLogarithmicJustPastTenTimes) {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::int64_t m_nLeast, m_nMost;
        EAxisScale m_Scale;
    } cases[] = {{100, 1000, EAxisScale::Linear},
                 {100, 1001, EAxisScale::Logarithmic},
                 {50, 1000, EAxisScale::Logarithmic},
                 {1, 10, EAxisScale::Linear},
                 {1, 11, EAxisScale::Logarithmic},
                 {0, 1000, EAxisScale::Linear},
                 {0, 0, EAxisScale::Linear},
                 {most / 10, most, EAxisScale::Logarithmic},
                 {most / 10 + 1, most, EAxisScale::Linear}};
    for (const auto& test : cases)
        EXPECT_EQ(AxisScale(test.m_nLeast, test.m_nMost), test.m_Scale)
            << test.m_nLeast << " … " << test.m_nMost;
}

// Pictures side by side take the scale of all their curves: one that alone
// would be linear turns logarithmic beside one that reaches past ten times.
TEST(EffortSvgTest, PicturesOfOneStudyShareTheScaleOfAllTheirCurves) {
    std::vector<std::int32_t> fromTheStart(5, 1);
    const CRunTable narrow = Runs(100, 10, fromTheStart, 0);
    const std::vector<CEffortPoint> tenTimes = EffortCurve(narrow);
    const std::vector<CEffortPoint> elevenTimes = EffortCurve(Runs(100, 11, fromTheStart, 0));
    EXPECT_EQ(EffortScale({tenTimes}), EAxisScale::Linear);
    EXPECT_EQ(EffortScale({tenTimes, elevenTimes}), EAxisScale::Logarithmic);
    EXPECT_EQ(EffortScale({EffortCurve(Runs(50, 12, {}, 10))}), EAxisScale::Linear);
    const std::optional<CEffort> effort = ComputeStatistics(narrow).m_Effort;
    EXPECT_EQ(EffortSvg(tenTimes, effort).find(", logarithmisch<"), std::string::npos);
    EXPECT_NE(EffortSvg(tenTimes, effort, EAxisScale::Logarithmic).find(", logarithmisch<"),
              std::string::npos);
}

// One generation: each curve is one point, drawn as a dot in the middle of
// the plot, where a polyline of one point would show nothing.
TEST(EffortSvgTest, OneGenerationDrawsEachCurveAsADot) {
    const CRunTable table = Runs(100, 1, {1, 1}, 2);
    const std::string svg = EffortSvg(EffortCurve(table), ComputeStatistics(table).m_Effort);
    EXPECT_EQ(svg.find("<polyline"), std::string::npos) << svg;
    EXPECT_EQ(svg.find("nan"), std::string::npos) << svg;
    const std::string middle = SvgNumber(CTwoAxes::LEFT + CTwoAxes::PLOT_W / 2);
    EXPECT_NE(svg.find("<circle cx=\"" + middle + "\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("r=\"3\" fill=\"" + std::string(RATE_COLOUR) + "\""), std::string::npos);
    EXPECT_NE(svg.find("r=\"3\" fill=\"" + std::string(INDIVIDUALS_COLOUR) + "\""),
              std::string::npos);
}

TEST(EffortSvgTest, EffortPictureMarksTheMinimumAndNamesItsAxes) {
    const CRunTable table = CombinedTable(SeedResults(TwoSeeds()));
    const std::vector<CEffortPoint> curve = EffortCurve(table);
    const std::string svg = EffortSvg(curve, ComputeStatistics(table).m_Effort);
    for (const char* part :
         {"<svg xmlns=\"http://www.w3.org/2000/svg\"", ">Generation<",
          ">Erfolgswahrscheinlichkeit P(M, i)<", ">Zu verarbeitende Individuen I(M, i, z)<",
          ">Minimum: 2 000 Individuen (Generation 5)<", "</svg>\n"})
        EXPECT_NE(svg.find(part), std::string::npos) << part;
    // P rises 0.25, 0.5, 0.75 at generations 2, 4, 5; I = 100 x i x R:
    // R = 17, 17, 7, 4 at generations 2, 3, 4, 5, so the minimum is 2000 at 5.
    const std::string csv = EffortCsv(curve);
    EXPECT_EQ(csv.substr(0, csv.find("\n5,") + 1),
              "generation,success_probability,individuals\n1,0.0,\n2,0.25,3400\n3,0.25,5100\n"
              "4,0.5,2800\n");
    const std::string none = EffortSvg(EffortCurve(CRunTable{10, 3, {{3, false, 1, 0}}}), {});
    EXPECT_NE(none.find("Kein Lauf erfolgreich"), std::string::npos);
    EXPECT_EQ(none.find("Minimum"), std::string::npos);
}

namespace {
// The "x,y" pairs of the polyline drawn in that colour.
std::vector<std::pair<double, double>> Polyline(const std::string& svg, const char* colour) {
    const std::size_t line = svg.find("<polyline fill=\"none\" stroke=\"" + std::string(colour));
    EXPECT_NE(line, std::string::npos) << colour;
    const std::size_t begin = svg.find("points=\"", line) + 8;
    std::vector<std::pair<double, double>> points;
    std::istringstream pairs(svg.substr(begin, svg.find('"', begin) - begin));
    std::string pair;
    while (pairs >> pair)
        points.push_back({std::stod(pair.substr(0, pair.find(','))),
                          std::stod(pair.substr(pair.find(',') + 1))});
    return points;
}

// The largest label of the right axis, its spaces between thousands removed.
double RightAxisTop(const std::string& svg) {
    const std::string at = "<text x=\"" + SvgNumber(CTwoAxes::LEFT + CTwoAxes::PLOT_W + 8) + "\"";
    double top = 0;
    for (std::size_t k = svg.find(at); k != std::string::npos; k = svg.find(at, k + 1)) {
        const std::size_t begin = svg.find('>', k) + 1;
        std::string label = svg.substr(begin, svg.find('<', begin) - begin);
        std::erase(label, ' ');
        top = std::max(top, std::stod(label));
    }
    return top;
}
} // namespace

TEST(EffortSvgTest, EffortCurvesSpanThePlotAndStayInsideIt) {
    // Population 10, 6 generations. One run of four solved in generation 1
    // needs the most individuals there: 10 x 1 x 17 = 170, against 60 at 6.
    const CRunTable early{
        10, 6, {{1, true, 1, 0}, {6, true, 2, 9}, {6, true, 3, 20}, {6, true, 4, 31}}};
    const CRunTable late = CombinedTable(SeedResults(TwoSeeds()));
    for (const CRunTable& table : {early, late}) {
        const std::vector<CEffortPoint> curve = EffortCurve(table);
        std::int64_t most = 0;
        for (const CEffortPoint& point : curve)
            most = std::max(most, point.m_nIndividuals.value_or(0));
        const std::string svg = EffortSvg(curve, ComputeStatistics(table).m_Effort);
        const auto probability = Polyline(svg, RATE_COLOUR);
        ASSERT_FALSE(probability.empty());
        EXPECT_DOUBLE_EQ(probability.front().first, CTwoAxes::LEFT);
        EXPECT_DOUBLE_EQ(probability.back().first, CTwoAxes::LEFT + CTwoAxes::PLOT_W);
        for (const auto& [x, y] : Polyline(svg, INDIVIDUALS_COLOUR)) {
            EXPECT_GE(x, CTwoAxes::LEFT);
            EXPECT_LE(x, CTwoAxes::LEFT + CTwoAxes::PLOT_W);
            EXPECT_GE(y, CTwoAxes::TOP) << "above the plot";
            EXPECT_LE(y, CTwoAxes::TOP + CTwoAxes::PLOT_H);
        }
        EXPECT_GE(RightAxisTop(svg), static_cast<double>(most));
    }
}

// The generation axis: 1 at its left end, then steps of a nice size.
TEST(EffortSvgTest, GenerationLabelsStepEvenly) {
    const struct {
        std::int32_t generations;
        std::vector<std::string> labels;
    } cases[] = {{10, {"2", "4", "6", "8", "10", "1"}}, {1, {"1"}}};
    const std::string y = SvgNumber(CTwoAxes::TOP + CTwoAxes::PLOT_H + 20);
    for (const auto& c : cases) {
        const CRunTable table = Runs(100, c.generations, {1}, 1);
        const std::string svg = EffortSvg(EffortCurve(table), ComputeStatistics(table).m_Effort);
        std::vector<std::string> labels;
        for (const std::string& text : SvgElements(svg, "text"))
            if (SvgAttribute(text, "y") == y) {
                const std::size_t begin = svg.find(text) + text.size();
                labels.push_back(svg.substr(begin, svg.find('<', begin) - begin));
            }
        EXPECT_EQ(labels, c.labels) << c.generations;
    }
}
