#include "lab/figures/FigureTable.h"

#include "lab/figures/StatisticsSummary.h"
#include "lab/figures/SvgText.h"
#include "platform/Assert.h"
#include "platform/Translation.h"

namespace {
using CStats = CExperimentStatistics;
using CValue = std::optional<double>;

constexpr EFigureKind COUNT = EFigureKind::COUNT;
constexpr EFigureKind FRACTION = EFigureKind::FRACTION;
constexpr EFigureKind DECIMAL = EFigureKind::DECIMAL;
constexpr EFigureKind INDIVIDUALS = EFigureKind::INDIVIDUALS;
constexpr EFigureKind FLAG = EFigureKind::FLAG;

template <class T> CValue Of(const std::optional<T>& value) {
    return value ? CValue(static_cast<double>(*value)) : std::nullopt;
}

bool Always(const CStats&) {
    return true;
}
bool HasRuns(const CStats& s) {
    return s.m_SuccessRateWilson95.has_value();
}
bool HasSuccesses(const CStats& s) {
    return s.m_GenerationsOfSuccesses.has_value();
}
bool HasEffort(const CStats& s) {
    return s.m_Effort.has_value();
}

CValue Low(const std::optional<CInterval>& interval) {
    return interval ? CValue(interval->m_Low) : std::nullopt;
}
CValue High(const std::optional<CInterval>& interval) {
    return interval ? CValue(interval->m_High) : std::nullopt;
}
CValue EffortEnd(const CStats& s, std::optional<std::int64_t> CEffortInterval::*end) {
    return s.m_Effort && s.m_EffortInterval95 ? Of((*s.m_EffortInterval95).*end) : std::nullopt;
}
} // namespace

const std::array<CFigure, 13> FIGURES = {{
    {"runs",
     ToTranslate("Läufe"),
     ToTranslate("Läufe"),
     8,
     {"runs", "runs", COUNT, [](const CStats& s) -> CValue { return double(s.m_nRuns); }},
     std::nullopt,
     Always},
    {"successful_runs",
     ToTranslate("Erfolgreiche Läufe"),
     ToTranslate("Erfolge"),
     9,
     {"successful_runs", "successful_runs", COUNT,
      [](const CStats& s) -> CValue { return double(s.m_nSuccessfulRuns); }},
     std::nullopt,
     Always},
    {"success_rate",
     ToTranslate("Erfolgsrate"),
     ToTranslate("Erfolgsrate"),
     13,
     {"success_rate", "success_rate", FRACTION,
      [](const CStats& s) -> CValue { return s.m_SuccessRate; }},
     std::nullopt,
     HasRuns},
    {"success_rate_wilson95",
     ToTranslate("95 %-Intervall der Erfolgsrate"),
     ToTranslate("95 %-Intervall"),
     18,
     {"success_rate_low", "success_rate_wilson95.0", FRACTION,
      [](const CStats& s) { return Low(s.m_SuccessRateWilson95); }},
     CFigureValue{"success_rate_high", "success_rate_wilson95.1", FRACTION,
                  [](const CStats& s) { return High(s.m_SuccessRateWilson95); }},
     HasRuns},
    {"generations_min",
     ToTranslate("Generationen der Erfolge: min"),
     nullptr,
     0,
     {"generations_min", "generations_of_successes.min", COUNT,
      [](const CStats& s) {
          return s.m_GenerationsOfSuccesses ? CValue(s.m_GenerationsOfSuccesses->m_nMin)
                                            : std::nullopt;
      }},
     std::nullopt,
     HasSuccesses},
    {"median_generations",
     ToTranslate("Generationen der Erfolge: Median"),
     ToTranslate("Median"),
     8,
     {"median_generations", "generations_of_successes.median", DECIMAL,
      [](const CStats& s) {
          return s.m_GenerationsOfSuccesses ? CValue(s.m_GenerationsOfSuccesses->m_Median)
                                            : std::nullopt;
      }},
     std::nullopt,
     HasSuccesses},
    {"generations_max",
     ToTranslate("Generationen der Erfolge: max"),
     nullptr,
     0,
     {"generations_max", "generations_of_successes.max", COUNT,
      [](const CStats& s) {
          return s.m_GenerationsOfSuccesses ? CValue(s.m_GenerationsOfSuccesses->m_nMax)
                                            : std::nullopt;
      }},
     std::nullopt,
     HasSuccesses},
    {"effort_individuals",
     ToTranslate("Rechenaufwand (Individuen)"),
     ToTranslate("Rechenaufwand"),
     15,
     {"effort_individuals", "effort.individuals", INDIVIDUALS,
      [](const CStats& s) {
          return s.m_Effort ? CValue(double(s.m_Effort->m_nIndividuals)) : std::nullopt;
      }},
     std::nullopt,
     HasEffort},
    {"effort_interval95",
     ToTranslate("95 %-Intervall des Rechenaufwands"),
     ToTranslate("95 %-Intervall"),
     20,
     {"effort_interval95_low", "effort.interval95.0", INDIVIDUALS,
      [](const CStats& s) { return EffortEnd(s, &CEffortInterval::m_nLow); }},
     CFigureValue{"effort_interval95_high", "effort.interval95.1", INDIVIDUALS,
                  [](const CStats& s) { return EffortEnd(s, &CEffortInterval::m_nHigh); }},
     HasEffort},
    {"effort_generation",
     ToTranslate("Generation des Rechenaufwands"),
     ToTranslate("Generation"),
     12,
     {"effort_generation", "effort.generation", COUNT,
      [](const CStats& s) {
          return s.m_Effort ? CValue(s.m_Effort->m_nGeneration) : std::nullopt;
      }},
     std::nullopt,
     HasEffort},
    {"effort_few_runs",
     nullptr,
     nullptr,
     0,
     {"effort_few_runs", "effort.few_runs", FLAG,
      [](const CStats& s) { return s.m_Effort ? CValue(FewRuns(s) ? 1 : 0) : std::nullopt; }},
     std::nullopt,
     HasEffort},
    {"repeated_runs",
     ToTranslate("Wiederholte Läufe"),
     ToTranslate("Wiederholt"),
     12,
     {"repeated_runs", "repeated_runs", COUNT,
      [](const CStats& s) -> CValue { return double(s.m_nRepeatedRuns); }},
     std::nullopt,
     Always},
    {"runs_past_period",
     nullptr,
     nullptr,
     0,
     {"runs_past_period", "runs_past_period", COUNT,
      [](const CStats& s) -> CValue { return double(s.m_nRunsPastPeriod); }},
     std::nullopt,
     Always},
}};

const CFigure* FindFigure(std::string_view name) {
    for (const CFigure& figure : FIGURES)
        if (name == figure.m_Name)
            return &figure;
    return nullptr;
}

std::vector<const CFigure*> CaptionedFigures() {
    std::vector<const CFigure*> shown;
    for (const CFigure& figure : FIGURES)
        if (figure.m_Caption)
            shown.push_back(&figure);
    return shown;
}

const CFigure& Figure(std::string_view name) {
    const CFigure* figure = FindFigure(name);
    ZORBEL_ASSERT(figure, "FigureTable");
    return *figure;
}

std::vector<const CFigureValue*> FigureValues() {
    std::vector<const CFigureValue*> values;
    for (const CFigure& figure : FIGURES) {
        values.push_back(&figure.m_Value);
        if (figure.m_High)
            values.push_back(&*figure.m_High);
    }
    return values;
}

const CFigureValue* FindFigureValue(std::string_view name) {
    for (const CFigureValue* value : FigureValues())
        if (name == value->m_Name)
            return value;
    return nullptr;
}

namespace {
const char* const NONE = "–";

std::string ValueText(const CFigureValue& value, const CExperimentStatistics& statistics) {
    const CValue number = value.m_Get(statistics);
    if (!number)
        return NONE;
    switch (value.m_Kind) {
    case EFigureKind::FRACTION:
        return GermanPercent(*number, DecimalMark());
    case EFigureKind::DECIMAL:
        return GermanDecimal(*number, DecimalMark());
    case EFigureKind::INDIVIDUALS:
        return Grouped(static_cast<std::int64_t>(*number));
    default:
        return std::to_string(static_cast<std::int64_t>(*number));
    }
}
} // namespace

std::string ScreenText(const CFigure& figure, const CExperimentStatistics& statistics) {
    if (!figure.m_Shown(statistics))
        return NONE;
    std::string text = ValueText(figure.m_Value, statistics);
    if (figure.m_High)
        text += " … " + ValueText(*figure.m_High, statistics);
    return text;
}
