#include "lab/files/StudyTable.h"

#include <algorithm>
#include <array>

#include "lab/figures/StatisticsSummary.h"
#include "lab/figures/SvgText.h"
#include "lab/files/TextColumns.h"
#include "platform/Translation.h"

namespace {
const char* const NONE = "–";

struct CColumn {
    const char* m_Title;
    std::size_t m_nWidth;
};
// Two blanks apart; a figure wider than its column shifts only its own line.
constexpr std::array<CColumn, 10> COLUMNS = {{{ToTranslate("Läufe"), 8},
                                              {ToTranslate("Erfolge"), 9},
                                              {ToTranslate("Erfolgsrate"), 13},
                                              {ToTranslate("95 %-Intervall"), 18},
                                              {ToTranslate("Median"), 8},
                                              {ToTranslate("Rechenaufwand"), 15},
                                              {ToTranslate("95 %-Intervall"), 20},
                                              {ToTranslate("Generation"), 12},
                                              {ToTranslate("Wiederholt"), 12},
                                              {ToTranslate("Vergleich mit der besten"), 26}}};

std::string ComparisonText(const std::optional<CComparison>& comparison) {
    if (!comparison)
        return Tr("beste");
    if (comparison->m_PHolm < COMPARISON_LEVEL)
        return Tr("schlechter (") + GermanPValue(comparison->m_PHolm, DecimalMark()) + ")";
    return Tr("nicht unterscheidbar");
}

} // namespace

std::vector<std::string> StudyCells(const CStudyRow& row) {
    const CExperimentStatistics& statistics = row.m_Statistics;
    const auto& interval = statistics.m_SuccessRateWilson95;
    const auto& spread = statistics.m_GenerationsOfSuccesses;
    const auto& effort = statistics.m_Effort;
    return {std::to_string(statistics.m_nRuns),
            std::to_string(statistics.m_nSuccessfulRuns),
            interval ? GermanPercent(statistics.m_SuccessRate, DecimalMark()) : NONE,
            interval ? RateIntervalText(*interval) : NONE,
            spread ? GermanDecimal(spread->m_Median, DecimalMark()) : NONE,
            effort ? Grouped(effort->m_nIndividuals) : NONE,
            effort ? EffortIntervalText(*statistics.m_EffortInterval95) : NONE,
            effort ? std::to_string(effort->m_nGeneration) : NONE,
            std::to_string(statistics.m_nRepeatedRuns),
            ComparisonText(row.m_ComparedWithBest)};
}

namespace {
template <class Cell>
std::string Line(const std::string& name, std::size_t nameWidth, const Cell& cell) {
    std::string line = PadRight(name, nameWidth);
    for (std::size_t i = 0; i < COLUMNS.size(); ++i)
        line += PadLeft(cell(i), COLUMNS[i].m_nWidth);
    return line + '\n';
}
} // namespace

std::string StudyTable(const std::vector<CStudyRow>& rows) {
    const std::string title = Tr("Einstellung");
    std::size_t nameWidth = TextWidth(title);
    for (const CStudyRow& row : rows)
        nameWidth = std::max(nameWidth, TextWidth(row.m_Name));
    const std::vector<std::string> titles = StudyColumnTitles();
    std::string table = Line(title, nameWidth, [&titles](std::size_t i) { return titles[i]; });
    for (const CStudyRow& row : rows) {
        const std::vector<std::string> cells = StudyCells(row);
        table += Line(row.m_Name, nameWidth, [&cells](std::size_t i) { return cells[i]; });
    }
    return table;
}

std::vector<CStudyRow> StudyRows(const std::vector<CSettingOutcome>& outcomes) {
    const std::vector<std::optional<CComparison>> comparisons = ComparedWithBest(outcomes);
    std::vector<CStudyRow> rows;
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        rows.push_back({outcomes[i].m_Name, outcomes[i].m_Statistics, comparisons[i]});
    return rows;
}

std::vector<std::string> StudyColumnTitles() {
    std::vector<std::string> titles;
    for (const CColumn& column : COLUMNS)
        titles.emplace_back(Tr(column.m_Title));
    return titles;
}
