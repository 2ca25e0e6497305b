#include "lab/files/StudyTable.h"

#include <algorithm>

#include "lab/figures/FewRunsMark.h"
#include "lab/figures/FigureTable.h"
#include "lab/figures/StatisticsSummary.h"
#include "lab/files/TextColumns.h"
#include "platform/Translation.h"

namespace {
// Two blanks apart; a figure wider than its column shifts only its own line.
constexpr std::size_t COMPARISON_WIDTH = 30;

std::string ComparisonText(const CStudyRow& row) {
    const std::optional<CComparison>& comparison = row.m_ComparedWithBest;
    if (row.m_bBest)
        return Tr("beste");
    // Where nothing succeeded no setting is the best.
    if (!comparison)
        return "–";
    if (Worse(*comparison))
        return Tr("schlechter (Holm: ") +
               GermanPValue(comparison->m_PHolm, COMPARISON_LEVEL, DecimalMark()) + ")";
    return Tr("nicht unterscheidbar");
}

} // namespace

std::vector<std::string> StudyCells(const CStudyRow& row) {
    std::vector<std::string> cells;
    for (const CFigure& figure : FIGURES)
        if (figure.m_Column)
            cells.push_back(MarkedScreenText(figure, row.m_Statistics));
    cells.push_back(ComparisonText(row));
    return cells;
}

namespace {
std::vector<std::size_t> ColumnWidths() {
    std::vector<std::size_t> widths;
    for (const CFigure& figure : FIGURES)
        if (figure.m_Column)
            widths.push_back(figure.m_nWidth);
    widths.push_back(COMPARISON_WIDTH);
    return widths;
}

std::string Line(const std::string& name, std::size_t nameWidth,
                 const std::vector<std::string>& cells) {
    static const std::vector<std::size_t> widths = ColumnWidths();
    std::string line = PadRight(name, nameWidth);
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += PadLeft(cells[i], widths[i]);
    return line + '\n';
}
} // namespace

std::string StudyTable(const std::vector<CStudyRow>& rows) {
    const std::string title = Tr("Einstellung");
    std::size_t nameWidth = TextWidth(title);
    for (const CStudyRow& row : rows)
        nameWidth = std::max(nameWidth, TextWidth(row.m_Name));
    std::string table = Line(title, nameWidth, StudyColumnTitles());
    for (const CStudyRow& row : rows)
        table += Line(row.m_Name, nameWidth, StudyCells(row));
    if (AnyFewRuns(rows))
        table += FewRunsNote(Tr) + '\n';
    return table;
}

bool AnyFewRuns(const std::vector<CStudyRow>& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const CStudyRow& row) { return FewRunsEffort(row.m_Statistics); });
}

std::vector<CStudyRow> StudyRows(const std::vector<CSettingOutcome>& outcomes) {
    const std::vector<std::optional<CComparison>> comparisons = ComparedWithBest(outcomes);
    const CSettingOutcome* best = BestSetting(outcomes);
    std::vector<CStudyRow> rows;
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        rows.push_back(
            {outcomes[i].m_Name, outcomes[i].m_Statistics, comparisons[i], &outcomes[i] == best});
    return rows;
}

std::vector<std::string> StudyColumnTitles() {
    std::vector<std::string> titles;
    for (const CFigure& figure : FIGURES)
        if (figure.m_Column)
            titles.emplace_back(Tr(figure.m_Column));
    titles.emplace_back(Tr("Vergleich mit der besten"));
    return titles;
}
