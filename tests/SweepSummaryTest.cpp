#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "RunRecords.h"
#include "VariedFixture.h"
#include "lab/figures/SvgText.h"
#include "lab/files/SummaryJson.h"
#include "lab/files/SummaryText.h"
#include "lab/pictures/EffortSvg.h"
#include "lab/pictures/TwoAxes.h"
#include "lab/study/SeedRange.h"
#include "platform/Random.h"

using nlohmann::json;

namespace {
// Two seeds of population 100, at most 6 generations. Seed 4's second run
// starts where seed 3's first run started, but for the top bit, which no
// drawn number depends on: a copy across seeds that neither seed sees alone.
std::uint32_t CopiedState() {
    return RunAfter(3, 1, 2, true).m_StartState ^ 0x80000000u;
}

CStudyResults TwoSeeds() {
    CStudyResults summary;
    summary.m_Inputs = {
        {{"file", "a.trl"}, {"sha256", "00"}}, SharedParametersOf(2), "1.2.3", {3, 4}, {}, nullptr};
    summary.m_Results = {
        {0, {3, {100, 6, {RunAfter(3, 1, 2, true), RunAfter(3, 5000, 6, false)}}}},
        {0, {4, {100, 6, {RunAfter(4, 1, 4, true), RunInState(4, CopiedState(), 5, true)}}}}};
    return summary;
}
} // namespace

TEST(SweepSummaryTest, ShardsAreContiguousBlocksThatCoverEveryItemOnce) {
    for (std::size_t items = 0; items <= 40; ++items)
        for (std::int32_t count = 1; count <= 12; ++count) {
            std::size_t next = 0;
            for (std::int32_t index = 1; index <= count; ++index) {
                const CSlice slice = ShardSlice(items, CShard{index, count});
                ASSERT_EQ(slice.m_nBegin, next)
                    << items << " items, shard " << index << "/" << count;
                const std::size_t size = slice.m_nEnd - slice.m_nBegin;
                EXPECT_TRUE(size == items / count || size == items / count + 1);
                next = slice.m_nEnd;
            }
            EXPECT_EQ(next, items);
        }
}

TEST(SweepSummaryTest, ReadsRangesAndShardsOnlyInTheirPlainForm) {
    EXPECT_EQ(ParseSeedRange("0-9999"), (CSeedRange{0, 9999}));
    EXPECT_EQ(ParseSeedRange("42"), (CSeedRange{42, 42}));
    EXPECT_EQ(ParseShard("2/3"), (CShard{2, 3}));
    for (const char* bad : {"", "5-4", "1-10000", "-3", "1-", " 1-2", "1-+2", "0x1-2"})
        EXPECT_FALSE(ParseSeedRange(bad)) << bad;
    for (const char* bad : {"0/3", "4/3", "1", "1/", "/3", "1/-3"})
        EXPECT_FALSE(ParseShard(bad)) << bad;
    EXPECT_EQ(SeedName(7), "0007");
}

TEST(SweepSummaryTest, CountsCopiesAcrossSeedsAndReadsBackWhatItWrote) {
    const CStudyResults summary = TwoSeeds();
    const json written = SummaryJson(summary);
    EXPECT_EQ(written["runs"], 4);
    EXPECT_EQ(written["successful_runs"], 3);
    EXPECT_EQ(written["repeated_runs"], 1);
    EXPECT_FALSE(written.contains("per_run"));
    // A sweep of seeds alone is a study that varies nothing and names no settings.
    EXPECT_FALSE(written.contains("vary"));
    EXPECT_FALSE(written["per_seed"][0].contains("setting"));
    EXPECT_EQ(written["seeds"], (json{{"first", 3}, {"last", 4}}));
    EXPECT_EQ(written["shard"], (json{{"index", 1}, {"count", 1}}));
    ASSERT_EQ(written["per_seed"].size(), 2u);
    EXPECT_EQ(written["per_seed"][1]["seed"], 4);
    EXPECT_EQ(written["per_seed"][1]["repeated_runs"], 0);
    EXPECT_EQ(written["per_seed"][1]["per_run"][1]["start_state"], CopiedState());

    std::string error;
    const std::optional<CStudyResults> read = SummaryFromJson(json::parse(written.dump()), error);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_Inputs, summary.m_Inputs);
    EXPECT_EQ(SummaryJson(*read), written);
    json broken = written;
    broken["per_seed"][0]["per_run"][0].erase("succeeded");
    EXPECT_FALSE(SummaryFromJson(broken, error));
}

TEST(SweepSummaryTest, TableAndRowsPerSeedThenTheFiguresOverAll) {
    const std::string text = SummaryText(TwoSeeds());
    EXPECT_NE(text.find("0003     1 von 2       2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("0004     2 von 2     4,5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Über alle 2 Saaten (4 Läufe):\nErfolgsrate: 75 % (3 von 4"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Wiederholte Läufe: 1 "), std::string::npos) << text;
    EXPECT_EQ(SummaryCsv(TwoSeeds()),
              "seed,runs,successful_runs,success_rate,median_generations,effort_individuals,"
              "effort_generation,repeated_runs,runs_past_period,effort_interval95_low,"
              "effort_interval95_high\n"
              "3,2,1,0.5,2.0,1400,2,0,0,400,9400\n"
              "4,2,2,1.0,4.5,500,5,0,0,500,5500\n");
}

TEST(SweepSummaryTest, AShardSaysWhichItIsAndLeavesTheFiguresToMerge) {
    CStudyResults shard = TwoSeeds();
    shard.m_Shard = {2, 3};
    EXPECT_EQ(SummaryText(shard), "Abschnitt 2 von 3: 2 von 2 Experimenten.\n"
                                  "Die Kennzahlen gibt zorbel-cli merge über alle Abschnitte.\n");
}

TEST(SweepSummaryTest, EffortPictureMarksTheMinimumAndNamesItsAxes) {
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

TEST(SweepSummaryTest, EffortCurvesSpanThePlotAndStayInsideIt) {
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
