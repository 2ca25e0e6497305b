#include <gtest/gtest.h>

#include <limits>
#include <regex>

#include "StatisticsCases.h"
#include "StudyFixture.h"
#include "SvgLayoutCheck.h"
#include "VariedFixture.h"
#include "lab/figures/SvgText.h"
#include "lab/files/StudyOutputs.h"
#include "lab/pictures/EffortSvg.h"
#include "lab/pictures/StudySvg.h"
#include "lab/pictures/TwoAxes.h"
#include "lab/study/StudyOutcomes.h"

namespace {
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

TEST(StudySvgTest, OneParameterGivesBarsWithIntervalsAndTheEffortLine) {
    const CVaried mutation = Varied("mutation=2,4,8");
    const std::string svg = StudySvg({mutation}, {HalfSolved(), Unsolved(), std::nullopt});
    EXPECT_TRUE(WellFormed(svg)) << svg;
    // The effort's interval, 400 … 9 400, spans more than ten times.
    for (const char* part :
         {"<svg xmlns=\"http://www.w3.org/2000/svg\"", ">Mutationsrate in %<",
          ">Erfolgsrate mit 95 %-Intervall<", ">Rechenaufwand (Individuen), logarithmisch<", ">2<",
          ">4<", ">8<", ">1 400*<", ">kein Erfolg<", ">fehlt<",
          ">* Rechenaufwand unzuverlässig: unter 10 Erfolgen oder 30 Läufen<"})
        EXPECT_NE(svg.find(part), std::string::npos) << part;
    // Bars for the two settings there are, each with its whisker and two caps.
    EXPECT_EQ(Count(svg, "class=\"rate\""), 2u);
    EXPECT_EQ(Count(svg, "class=\"interval\""), 6u);
    EXPECT_EQ(Count(svg, "class=\"effort\""), 1u);
}

TEST(StudySvgTest, TwoParametersGiveAGridColouredBySuccessRate) {
    const CVaried mutation = Varied("mutation=2,4");
    const CVaried population = Varied("population=100,200,400");
    const CSettingFigures figures = {Unsolved(),   HalfSolved(), Unsolved(),
                                     std::nullopt, Unsolved(),   AllSolved(3)};
    const std::string svg = StudySvg({mutation, population}, figures);
    EXPECT_TRUE(WellFormed(svg)) << svg;
    for (const char* part : {">Mutationsrate in %<", ">Populationsgröße<", ">100<", ">400<",
                             ">1 400*<", ">300*<", ">fehlt<", ">50 %<", ">Erfolgsrate<",
                             ">* Rechenaufwand unzuverlässig: unter 10 Erfolgen oder 30 Läufen<"})
        EXPECT_NE(svg.find(part), std::string::npos) << part;
    EXPECT_EQ(Count(svg, "class=\"cell\""), 6u);
    // The last setting is the second row's third cell; all its runs succeeded.
    EXPECT_NE(svg.find("x=\"380.0\" y=\"134.0\" width=\"110.0\" height=\"64.0\" class=\"cell\" "
                       "fill=\"#08519c\""),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("x=\"160.0\" y=\"134.0\" width=\"110.0\" height=\"64.0\" class=\"cell\" "
                       "fill=\"#eeeeee\""),
              std::string::npos);
    EXPECT_NE(svg.find("x=\"270.0\" y=\"70.0\" width=\"110.0\" height=\"64.0\" class=\"cell\" "
                       "fill=\"#80a6ce\""),
              std::string::npos);
    EXPECT_NE(svg.find("x=\"160.0\" y=\"70.0\" width=\"110.0\" height=\"64.0\" class=\"cell\" "
                       "fill=\"#f7fbff\""),
              std::string::npos);
    EXPECT_EQ(StudySvg({mutation, population, Varied("states=2")}, {}), "");
}

namespace {
struct CWhiskerLine {
    std::string m_X1, m_Y1, m_X2, m_Y2;
    bool m_bDashed;
};

std::vector<CWhiskerLine> EffortWhiskerLines(const std::string& svg) {
    std::vector<CWhiskerLine> lines;
    for (const std::string& line : SvgElements(svg, "line"))
        if (SvgAttribute(line, "class") == "effort-interval")
            lines.push_back({SvgAttribute(line, "x1"), SvgAttribute(line, "y1"),
                             SvgAttribute(line, "x2"), SvgAttribute(line, "y2"),
                             !SvgAttribute(line, "stroke-dasharray").empty()});
    return lines;
}

// Whether the whisker from (x, y) reaches that end: to a cap where it is
// finite, dashed to the plot's edge without a cap where it is not.
bool ReachesEnd(const std::vector<CWhiskerLine>& lines, double x, double y,
                std::optional<double> end, double edge) {
    const std::string at = SvgNumber(end.value_or(edge));
    bool line = SvgNumber(y) == at;
    bool cap = false;
    for (const CWhiskerLine& l : lines) {
        line = line || (l.m_X1 == SvgNumber(x) && l.m_X2 == SvgNumber(x) &&
                        l.m_Y1 == SvgNumber(y) && l.m_Y2 == at && l.m_bDashed == !end);
        cap = cap || (l.m_Y1 == at && l.m_Y2 == at &&
                      (std::stod(l.m_X1) + std::stod(l.m_X2)) / 2 == std::stod(SvgNumber(x)));
    }
    return line && cap == end.has_value();
}
} // namespace

TEST(StudySvgTest, TheEffortsWhiskersEndAtTheIntervalAndAnOpenEndIsDashedToTheEdge) {
    // HalfSolved: 1400 individuals, 95 % interval 400 … 9 400.
    CExperimentStatistics openAbove = HalfSolved();
    openAbove.m_EffortInterval95->m_nHigh.reset();
    CExperimentStatistics openBelow = AllSolved(4);
    openBelow.m_EffortInterval95->m_nLow.reset();
    struct CCase {
        const char* m_Name;
        CExperimentStatistics m_Second;
        bool m_bOpen;
    } const cases[] = {{"finite", AllSolved(3), false},
                       {"open above", openAbove, true},
                       {"open below", openBelow, true}};
    for (const CCase& test : cases) {
        const CSettingFigures figures = {HalfSolved(), test.m_Second};
        const std::string svg = StudySvg({Varied("mutation=2,4")}, figures);
        EXPECT_TRUE(WellFormed(svg)) << test.m_Name;
        std::int64_t least = std::numeric_limits<std::int64_t>::max();
        std::int64_t most = 0;
        for (const auto& setting : figures)
            for (std::optional<std::int64_t> n :
                 {std::optional{setting->m_Effort->m_nIndividuals},
                  setting->m_EffortInterval95->m_nLow, setting->m_EffortInterval95->m_nHigh})
                if (n) {
                    least = std::min(least, *n);
                    most = std::max(most, *n);
                }
        const CTwoAxes axes(least, most);
        const auto y = [&](std::optional<std::int64_t> n) -> std::optional<double> {
            if (!n)
                return std::nullopt;
            return axes.YIndividuals(static_cast<double>(*n));
        };
        const std::vector<std::string> points = SvgElements(svg, "circle");
        ASSERT_EQ(points.size(), 2u) << test.m_Name;
        const std::vector<CWhiskerLine> lines = EffortWhiskerLines(svg);
        for (std::size_t k = 0; k < 2; ++k) {
            const double x = std::stod(SvgAttribute(points[k], "cx"));
            const double at = *y(figures[k]->m_Effort->m_nIndividuals);
            EXPECT_EQ(SvgAttribute(points[k], "cy"), SvgNumber(at)) << test.m_Name;
            const CEffortInterval& interval = *figures[k]->m_EffortInterval95;
            EXPECT_TRUE(ReachesEnd(lines, x, at, y(interval.m_nHigh), CTwoAxes::TOP))
                << test.m_Name << ": setting " << k << " above\n"
                << svg;
            EXPECT_TRUE(
                ReachesEnd(lines, x, at, y(interval.m_nLow), CTwoAxes::TOP + CTwoAxes::PLOT_H))
                << test.m_Name << ": setting " << k << " below\n"
                << svg;
        }
        EXPECT_EQ(svg.find(">gestrichelt: Intervallende ohne endlichen Wert<") != std::string::npos,
                  test.m_bOpen)
            << test.m_Name;
    }
}

TEST(StudySvgTest, NoLabelOfTheStudysPicturesIsCovered) {
    struct CCase {
        const char* m_Name;
        std::vector<CVaried> m_Varied;
        CSettingFigures m_Figures;
    };
    const std::vector<CCase> cases = {
        {"no success first", {Varied("mutation=2,4,8")}, {Unsolved(), HalfSolved(), std::nullopt}},
        {"many values",
         {Varied("mutation=0:20:2")},
         {Unsolved(), HalfSolved(), AllSolved(1), AllSolved(6), HalfSolved(), Unsolved(),
          std::nullopt, AllSolved(2), HalfSolved(), AllSolved(4), Unsolved()}},
        {"grid",
         {Varied("mutation=2,4"), Varied("population=100,200,400")},
         {Unsolved(), HalfSolved(), Unsolved(), std::nullopt, Unsolved(), AllSolved(3)}},
    };
    for (const CCase& test : cases)
        ExpectLabelsClear(StudySvg(test.m_Varied, test.m_Figures), test.m_Name);
}

TEST(StudySvgTest, TheGridFramesEveryCellOfLeastEffortAndSaysSoInItsKey) {
    const CVaried mutation = Varied("mutation=2,4");
    const CVaried population = Varied("population=100,200,400");
    // The framed cells' corners, inside them by half the frame.
    const char* const second =
        "x=\"272.0\" y=\"72.0\" width=\"106.0\" height=\"60.0\" class=\"least\"";
    const char* const last =
        "x=\"382.0\" y=\"136.0\" width=\"106.0\" height=\"60.0\" class=\"least\"";
    struct CCase {
        const char* m_Name;
        CSettingFigures m_Figures;
        std::vector<const char*> m_Frames; // none without a success
    } const cases[] = {
        {"one least",
         {Unsolved(), HalfSolved(), Unsolved(), std::nullopt, Unsolved(), AllSolved(3)},
         {last}},
        {"a tie frames both",
         {Unsolved(), AllSolved(3), Unsolved(), std::nullopt, Unsolved(), AllSolved(3)},
         {second, last}},
        {"no success",
         {Unsolved(), Unsolved(), Unsolved(), std::nullopt, Unsolved(), Unsolved()},
         {}},
    };
    for (const CCase& test : cases) {
        const std::string svg = StudySvg({mutation, population}, test.m_Figures);
        EXPECT_TRUE(WellFormed(svg)) << test.m_Name;
        EXPECT_EQ(Count(svg, "class=\"least\""), test.m_Frames.size()) << test.m_Name;
        for (const char* frame : test.m_Frames)
            EXPECT_NE(svg.find(frame), std::string::npos) << test.m_Name << svg;
        EXPECT_EQ(Count(svg, ">Rahmen: geringster Rechenaufwand<"), test.m_Frames.empty() ? 0u : 1u)
            << test.m_Name;
    }
}

// Each cell with an effort shows its interval under it, grouped as the
// effort is; an interval wider than a cell widens every cell, so that it
// stays inside the frame of least effort.
TEST(StudySvgTest, TheGridShowsEachEffortsIntervalInsideItsCell) {
    CExperimentStatistics wide = HalfSolved();
    wide.m_Effort->m_nIndividuals = 15158000;
    wide.m_EffortInterval95 = CEffortInterval{4180000, 95533000};
    CExperimentStatistics openAbove = HalfSolved();
    openAbove.m_EffortInterval95->m_nHigh.reset();
    struct CCase {
        const char* m_Name;
        CExperimentStatistics m_Figures;
        const char* m_Interval;
    } const cases[] = {{"narrow", HalfSolved(), ">400 … 9 400<"},
                       {"eight digits", wide, ">4 180 000 … 95 533 000<"},
                       {"open above", openAbove, ">400 … –<"}};
    for (const CCase& test : cases) {
        const std::string svg = StudySvg({Varied("mutation=2"), Varied("population=100,200")},
                                         {test.m_Figures, Unsolved()});
        EXPECT_TRUE(WellFormed(svg)) << test.m_Name;
        EXPECT_EQ(Count(svg, test.m_Interval), 1u) << test.m_Name << svg;
        const std::vector<CSvgLabel> all = SvgTexts(svg);
        const double width = std::stod(SvgAttribute(svg.substr(svg.find("<svg ")), "width"));
        for (const CSvgLabel& text : all)
            EXPECT_LE(text.m_Box.m_nRight, CBox::Of(width, 0, width, 0).m_nRight)
                << test.m_Name << ": " << text.m_Content;
        // The unsolved cell shows no interval.
        EXPECT_EQ(Count(svg, " … "), 1u) << test.m_Name;
        const std::vector<CSvgLabel> texts = SvgTexts(svg);
        const auto interval = std::find_if(texts.begin(), texts.end(), [&](const CSvgLabel& t) {
            return ">" + t.m_Content + "<" == test.m_Interval;
        });
        ASSERT_NE(interval, texts.end()) << test.m_Name;
        const std::vector<std::string> frames = SvgElements(svg, "rect");
        const auto frame = std::find_if(frames.begin(), frames.end(), [](const std::string& rect) {
            return rect.find("class=\"least\"") != std::string::npos;
        });
        ASSERT_NE(frame, frames.end()) << test.m_Name;
        const double left = std::stod(SvgAttribute(*frame, "x"));
        const double right = left + std::stod(SvgAttribute(*frame, "width"));
        EXPECT_GT(interval->m_Box.m_nLeft, CBox::Of(left, 0, left, 0).m_nRight) << test.m_Name;
        EXPECT_LT(interval->m_Box.m_nRight, CBox::Of(right, 0, right, 0).m_nLeft)
            << test.m_Name << svg;
    }
}

// Text stays readable: black on light cells, white on dark ones, the
// change just above a rate of 55 %.
TEST(StudySvgTest, TheGridsTextIsBlackOnLightCellsAndWhiteOnDarkOnes) {
    const auto rated = [](double rate) {
        CExperimentStatistics figures = HalfSolved();
        figures.m_SuccessRate = rate;
        return figures;
    };
    struct CCase {
        double m_Rate;
        const char* m_Ink;
    } const cases[] = {{0, "black"}, {0.55, "black"}, {0.56, "white"}, {1, "white"}};
    for (const CCase& test : cases) {
        const std::string svg =
            StudySvg({Varied("mutation=2"), Varied("population=100")}, {rated(test.m_Rate)});
        // The effort, its interval and the rate, each in the cell's ink.
        for (const char* text : {">1 400*<", ">400 … 9 400<", " %<"}) {
            const std::size_t end = svg.find(text);
            ASSERT_NE(end, std::string::npos) << test.m_Rate << text;
            const std::size_t begin = svg.rfind("<text ", end);
            EXPECT_EQ(SvgAttribute(svg.substr(begin, end + 1 - begin), "fill"), test.m_Ink)
                << test.m_Rate << text;
        }
    }
}

// The study's settings' own curves span from 400 to 4 200 individuals, more
// than ten times; the first setting's alone, 1 400 … 4 200, does not. Side by
// side all with a success take the logarithmic axis.
TEST(StudyOutputsTest, TheSettingsEffortPicturesShareOneScale) {
    const CStudyResults study = Study();
    const std::vector<CSettingOutcome> outcomes = Outcomes(study);
    const CRunTable& first = outcomes.front().m_Table;
    EXPECT_EQ(
        EffortSvg(EffortCurve(first), ComputeStatistics(first).m_Effort).find(", logarithmisch<"),
        std::string::npos);
    std::size_t pictures = 0;
    for (const COutputFile& file : StudyOutputs(study))
        if (file.m_Name.ends_with("/effort.svg") &&
            file.m_Bytes.find(">Minimum: ") != std::string::npos) {
            ++pictures;
            EXPECT_NE(file.m_Bytes.find(", logarithmisch<"), std::string::npos) << file.m_Name;
        }
    EXPECT_EQ(pictures, 3u);
}

// A one-column grid under a long title moves the colour bar clear of it.
TEST(StudyOutputsTest, TheColumnsTitleStaysClearOfTheColourBar) {
    const std::string svg =
        StudySvg({Varied("mutation=2,4"), Varied("generations=50")}, {HalfSolved(), AllSolved(3)});
    const std::vector<CSvgLabel> texts = SvgTexts(svg);
    const auto title = std::find_if(texts.begin(), texts.end(), [](const CSvgLabel& text) {
        return text.m_Content == "Maximale Generationszahl pro Lauf";
    });
    ASSERT_NE(title, texts.end()) << svg;
    const std::vector<std::string> rects = SvgElements(svg, "rect");
    const auto bar = std::find_if(rects.begin(), rects.end(), [](const std::string& rect) {
        return rect.find("url(#erfolgsrate)") != std::string::npos;
    });
    ASSERT_NE(bar, rects.end());
    const double x = std::stod(SvgAttribute(*bar, "x"));
    EXPECT_LT(title->m_Box.m_nRight, CBox::Of(x, 0, x, 0).m_nLeft) << svg;
}
