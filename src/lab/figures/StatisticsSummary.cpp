#include "lab/figures/StatisticsSummary.h"

#include <cmath>
#include <cstdio>

#include "lab/figures/FigureTable.h"
#include "platform/Translation.h"

namespace {
std::string GermanDecimal(double value, int decimals, char mark) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string result = text;
    if (result.ends_with(".0"))
        result.resize(result.size() - 2);
    for (char& c : result)
        if (c == '.')
            c = mark;
    return result;
}

double Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}
} // namespace

std::string GermanDecimal(double value, char mark) {
    return GermanDecimal(value, 1, mark);
}

std::string GermanPercent(double fraction, char mark) {
    const double percent = 100 * fraction;
    // A bound such as 0,0384 % takes the decimals that keep it from showing as 0.
    int decimals = 1;
    while (decimals < 6 && percent >= 1e-9 &&
           GermanDecimal(percent, decimals, mark).find_first_of("123456789") == std::string::npos)
        ++decimals;
    return GermanDecimal(percent, decimals, mark) + " %";
}

std::string GermanPValue(double p, double level, char mark) {
    if (p < 0.001)
        return std::string("p < 0") + mark + "001";
    // 0,0496 must not show as 0,050: as many decimals as keep it on its side.
    int decimals = 3;
    while (decimals < 9 && (Rounded(p, decimals) < level) != (p < level))
        ++decimals;
    return "p = " + GermanDecimal(p, decimals, mark);
}

namespace {
const char* const NONE = "–";

std::string Shown(std::string_view figure, const CExperimentStatistics& statistics) {
    return ScreenText(Figure(figure), statistics);
}

std::string FewRunsWarning() {
    // The thresholds are the program's; the underestimate is the source's.
    return Tr(", unzuverlässig (unter ") + std::to_string(FEW_SUCCESSFUL_RUNS) +
           Tr(" Erfolgen oder ") + std::to_string(FEW_RUNS) +
           Tr(" Läufen): mit wenigen Läufen unterschätzt er den wahren Aufwand oft, bei üblichen "
              "Parametern und Laufzahlen um 25 % und mehr (Christensen und Oppacher 2002)");
}
} // namespace

std::string SuccessRateLine(const CExperimentStatistics& statistics) {
    std::string rate = Tr("Erfolgsrate: ");
    if (statistics.m_SuccessRateWilson95)
        rate += Shown("success_rate", statistics) + " (" +
                std::to_string(statistics.m_nSuccessfulRuns) + Tr(" von ") +
                std::to_string(statistics.m_nRuns) + Tr(", 95 %-Intervall ") +
                Shown("success_rate_wilson95", statistics) + ")";
    else
        rate += NONE;
    return rate;
}

std::vector<std::string> RepeatedRunsLines(const CExperimentStatistics& statistics) {
    std::vector<std::string> lines;
    if (statistics.m_nRepeatedRuns > 0)
        lines.push_back(Tr("Wiederholte Läufe: ") + std::to_string(statistics.m_nRepeatedRuns) +
                        Tr(" (jeder beginnt, wo ein früherer Lauf begann, und ist dessen Kopie)"));
    if (statistics.m_nRunsPastPeriod > 0)
        lines.push_back(Tr("Läufe nach einer ganzen Periode des Zufallsgenerators (2³¹ Zahlen): ") +
                        std::to_string(statistics.m_nRunsPastPeriod));
    return lines;
}

std::vector<std::string> StatisticsSummaryLines(const CExperimentStatistics& statistics) {
    std::vector<std::string> lines{SuccessRateLine(statistics)};

    std::string generations = Tr("Generationen der Erfolge: ");
    if (statistics.m_GenerationsOfSuccesses)
        generations += Tr("min ") + Shown("generations_min", statistics) + Tr(", Median ") +
                       Shown("median_generations", statistics) + Tr(", max ") +
                       Shown("generations_max", statistics);
    else
        generations += NONE;
    lines.push_back(generations);

    std::string effort = Tr("Rechenaufwand: ");
    if (const auto& minimum = statistics.m_Effort)
        effort += std::to_string(minimum->m_nIndividuals) + Tr(" Individuen (Generation ") +
                  std::to_string(minimum->m_nGeneration) + Tr(", 95 %-Intervall ") +
                  Shown("effort_interval95", statistics) + ")" +
                  (FewRuns(statistics) ? FewRunsWarning() : "");
    else
        effort += NONE;
    lines.push_back(effort);

    for (std::string& line : RepeatedRunsLines(statistics))
        lines.push_back(std::move(line));
    return lines;
}

std::string ExperimentFiguresText(const CRunTable& table, const CExperimentStatistics& statistics) {
    std::string text = Tr("Erfolgreiche Läufe: ") + std::to_string(statistics.m_nSuccessfulRuns) +
                       Tr(" von ") + std::to_string(statistics.m_nRuns) +
                       Tr("\nGenerationen je Lauf:");
    for (const CRunRecord& record : table.m_Runs)
        text += ' ' + std::to_string(record.m_nGenerations);
    text += '\n';
    for (const std::string& line : StatisticsSummaryLines(statistics))
        text += line + '\n';
    return text;
}

std::string AllSeedsText(std::size_t seeds, const CRunTable& combined) {
    std::string text = Tr("Über alle ") + std::to_string(seeds) + Tr(" Saaten (") +
                       std::to_string(combined.m_Runs.size()) + Tr(" Läufe):\n");
    for (const std::string& line : StatisticsSummaryLines(ComputeStatistics(combined)))
        text += line + '\n';
    return text;
}
