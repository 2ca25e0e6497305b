#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "VariedFixture.h"
#include "lab/figures/FewRunsMark.h"
#include "lab/figures/FigureTable.h"
#include "lab/files/StudyTable.h"
#include "lab/files/SummaryText.h"
#include "lab/study/StatisticsJson.h"
#include "platform/Translation.h"

using nlohmann::json;

namespace {
// Successes and failures, so that every figure has a value.
CRunTable Runs() {
    CRunTable table{100, 6, {}};
    for (std::uint32_t k = 0; k < 12; ++k)
        table.m_Runs.push_back({static_cast<std::int32_t>(k % 6 + 1), k % 3 != 0, k + 1, 1});
    return table;
}

std::vector<std::string> HeaderColumns(const std::string& csv) {
    std::vector<std::string> columns;
    std::istringstream header(csv.substr(0, csv.find('\n')));
    for (std::string column; std::getline(header, column, ',');)
        columns.push_back(column);
    return columns;
}

CStudyResults Study(std::vector<CVaried> varied) {
    CStudyResults study;
    study.m_Inputs = {{{"file", "a.trl"}, {"sha256", "00"}},
                      SharedParametersOf(12),
                      "1.2.3",
                      {3, 3},
                      std::move(varied),
                      nullptr};
    study.m_Shard = {1, 1};
    for (std::size_t setting = 0; setting < (study.m_Inputs.m_Varied.empty() ? 1u : 2u); ++setting)
        study.m_Results.push_back({setting, {3, Runs()}});
    return study;
}
} // namespace

TEST(FigureTableTest, NamesAreUniqueAndEveryValueIsFoundByItsName) {
    std::set<std::string> names;
    for (const CFigureValue* value : FigureValues()) {
        EXPECT_TRUE(names.insert(value->m_Name).second) << value->m_Name;
        EXPECT_EQ(FindFigureValue(value->m_Name), value);
    }
    for (const CFigure& figure : FIGURES)
        EXPECT_EQ(FindFigure(figure.m_Name), &figure);
    EXPECT_EQ(FindFigure("no_such_figure"), nullptr);
}

TEST(FigureTableTest, TheJsonHoldsEveryValueAtItsPlace) {
    const CExperimentStatistics statistics = ComputeStatistics(Runs());
    const json written = FiguresJson(statistics);
    for (const CFigureValue* value : FigureValues()) {
        std::string pointer = std::string("/") + value->m_Json;
        std::replace(pointer.begin(), pointer.end(), '.', '/');
        ASSERT_TRUE(written.contains(json::json_pointer(pointer))) << pointer;
        EXPECT_EQ(written.at(json::json_pointer(pointer)).dump(),
                  FigureFileText(*value, statistics))
            << pointer;
    }
}

TEST(FigureTableTest, TheTerminalsTableHasAColumnPerFigureWithOne) {
    const CExperimentStatistics statistics = ComputeStatistics(Runs());
    const std::vector<std::string> titles = StudyColumnTitles();
    const std::vector<std::string> cells = StudyCells({"a", statistics, std::nullopt});
    std::size_t column = 0;
    for (const CFigure& figure : FIGURES) {
        if (!figure.m_Column)
            continue;
        ASSERT_LT(column, titles.size());
        EXPECT_EQ(titles[column], Tr(figure.m_Column));
        std::string expected = ScreenText(figure, statistics);
        // These few runs' effort carries the mark.
        if (std::string_view(figure.m_Name) == "effort_individuals")
            expected += FEW_RUNS_MARK;
        EXPECT_EQ(cells[column], expected) << figure.m_Name;
        ++column;
    }
    EXPECT_EQ(titles.size(), column + 1) << "and the comparison with the best";
}

// Each CSV lists every value of the table but those it has always left out,
// so that a new figure reaches it or is left out on purpose.
TEST(FigureTableTest, EachCsvListsEveryValueButThoseItLeavesOut) {
    struct CCase {
        const char* m_Name;
        std::string m_Csv;
        std::set<std::string> m_Own;
        std::set<std::string> m_LeftOut;
    };
    const CCase cases[] = {
        {"summary.csv",
         SummaryCsv(Study({})),
         {"seed"},
         {"success_rate_low", "success_rate_high", "generations_min", "generations_max",
          "effort_few_runs"}},
        {"settings.csv",
         SettingsCsv(Study({Varied("mutation=2,8")})),
         {"mutation", "p_value", "p_holm"},
         {"generations_min", "generations_max", "effort_few_runs", "repeated_runs",
          "runs_past_period"}},
    };
    for (const CCase& test : cases) {
        std::set<std::string> listed;
        for (const std::string& column : HeaderColumns(test.m_Csv)) {
            if (test.m_Own.contains(column))
                continue;
            EXPECT_NE(FindFigureValue(column), nullptr) << test.m_Name << ": " << column;
            listed.insert(column);
        }
        for (const CFigureValue* value : FigureValues())
            EXPECT_NE(listed.contains(value->m_Name), test.m_LeftOut.contains(value->m_Name))
                << test.m_Name << ": " << value->m_Name;
    }
}
