#include "lab/figures/ExperimentStatistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "platform/Random.h"

std::optional<CInterval> WilsonInterval(std::int64_t successes, std::int64_t trials, double z) {
    if (trials <= 0)
        return std::nullopt;
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(successes) / n;
    const double z2 = z * z;
    const double denominator = 1 + z2 / n;
    const double centre = (p + z2 / (2 * n)) / denominator;
    const double half = z / denominator * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    return CInterval{std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::int64_t RunsNeeded(double p, double z) {
    if (p >= 1)
        return 1;
    const double runs = std::log(1 - z) / std::log1p(-p);
    // Where the quotient is a whole number in exact arithmetic, rounding must
    // not push it to the next one.
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(runs * (1 - 1e-12))));
}

std::vector<CEffortPoint> EffortCurve(const CRunTable& table) {
    std::int32_t generations = table.m_nMaxGenerations;
    for (const CRunRecord& run : table.m_Runs)
        generations = std::max(generations, run.m_nGenerations);
    std::vector<std::int64_t> solvedIn(static_cast<std::size_t>(generations) + 1, 0);
    for (const CRunRecord& run : table.m_Runs)
        if (run.m_bSucceeded && run.m_nGenerations >= 1)
            ++solvedIn[static_cast<std::size_t>(run.m_nGenerations)];
    std::vector<CEffortPoint> curve;
    const double runs = static_cast<double>(table.m_Runs.size());
    std::int64_t solved = 0;
    for (std::int32_t i = 1; i <= generations; ++i) {
        solved += solvedIn[static_cast<std::size_t>(i)];
        CEffortPoint point{i, solved / std::max(runs, 1.0), std::nullopt};
        if (solved > 0)
            point.m_nIndividuals = std::int64_t{table.m_nPopulationSize} * i *
                                   RunsNeeded(point.m_SuccessProbability, EFFORT_Z);
        curve.push_back(point);
    }
    return curve;
}

namespace {
std::optional<CGenerationSpread> GenerationsOfSuccesses(const CRunTable& table) {
    std::vector<std::int32_t> generations;
    for (const CRunRecord& run : table.m_Runs)
        if (run.m_bSucceeded)
            generations.push_back(run.m_nGenerations);
    if (generations.empty())
        return std::nullopt;
    std::sort(generations.begin(), generations.end());
    const std::size_t n = generations.size();
    const double median =
        n % 2 == 1 ? generations[n / 2] : (generations[n / 2 - 1] + generations[n / 2]) / 2.0;
    return CGenerationSpread{generations.front(), median, generations.back()};
}

std::optional<CEffort> MinimalEffort(const CRunTable& table) {
    std::optional<CEffort> best;
    for (const CEffortPoint& point : EffortCurve(table))
        if (point.m_nIndividuals && (!best || *point.m_nIndividuals < best->m_nIndividuals))
            best = CEffort{*point.m_nIndividuals, point.m_nGeneration};
    return best;
}

// M x i x R(z) at a probability p of the interval; none where p gives no
// success or the product no int64.
std::optional<std::int64_t> IndividualsAt(std::int64_t population, std::int32_t generation,
                                          double p) {
    if (p <= 0)
        return std::nullopt;
    const double runs = std::log(1 - EFFORT_Z) / std::log1p(-p);
    if (static_cast<double>(population) * generation * runs >=
        static_cast<double>(std::numeric_limits<std::int64_t>::max()) / 2)
        return std::nullopt;
    return population * generation * RunsNeeded(p, EFFORT_Z);
}

void KeepLeast(std::optional<std::int64_t>& least, std::optional<std::int64_t> candidate) {
    if (candidate && (!least || *candidate < *least))
        least = candidate;
}

CEffortInterval EffortInterval(const CRunTable& table) {
    const std::int64_t runs = static_cast<std::int64_t>(table.m_Runs.size());
    CEffortInterval interval;
    for (const CEffortPoint& point : EffortCurve(table)) {
        if (!point.m_nIndividuals)
            continue;
        const auto solved =
            static_cast<std::int64_t>(std::llround(point.m_SuccessProbability * runs));
        const CInterval p = *WilsonInterval(solved, runs, WILSON_Z);
        KeepLeast(interval.m_nLow,
                  IndividualsAt(table.m_nPopulationSize, point.m_nGeneration, p.m_High));
        KeepLeast(interval.m_nHigh,
                  IndividualsAt(table.m_nPopulationSize, point.m_nGeneration, p.m_Low));
    }
    return interval;
}
} // namespace

CExperimentStatistics ComputeStatistics(const CRunTable& table) {
    CExperimentStatistics statistics;
    statistics.m_nRuns = static_cast<std::int64_t>(table.m_Runs.size());
    std::unordered_set<std::uint32_t> starts;
    for (const CRunRecord& run : table.m_Runs) {
        statistics.m_nSuccessfulRuns += run.m_bSucceeded;
        statistics.m_nRepeatedRuns +=
            !starts.insert(run.m_StartState & CRandom::NUMBER_STATE_MASK).second;
        statistics.m_nRunsPastPeriod += run.m_nDrawsBefore >= CRandom::NUMBER_PERIOD;
    }
    if (statistics.m_nRuns > 0)
        statistics.m_SuccessRate =
            static_cast<double>(statistics.m_nSuccessfulRuns) / statistics.m_nRuns;
    statistics.m_SuccessRateWilson95 =
        WilsonInterval(statistics.m_nSuccessfulRuns, statistics.m_nRuns, WILSON_Z);
    statistics.m_GenerationsOfSuccesses = GenerationsOfSuccesses(table);
    statistics.m_Effort = MinimalEffort(table);
    if (statistics.m_Effort)
        statistics.m_EffortInterval95 = EffortInterval(table);
    return statistics;
}

bool FewRuns(const CExperimentStatistics& statistics) {
    return statistics.m_nSuccessfulRuns < FEW_SUCCESSFUL_RUNS || statistics.m_nRuns < FEW_RUNS;
}
