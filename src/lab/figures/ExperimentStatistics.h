#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "lab/figures/RunTable.h"

// The figures the genetic-programming literature gives for how often and at
// what cost evolution solves a problem.
constexpr double WILSON_Z = 1.96; // a 95 % interval
constexpr double EFFORT_Z = 0.99; // the wanted probability of at least one success

struct CInterval {
    double m_Low = 0;
    double m_High = 0;
};

// Wilson's score interval of a success rate; none without trials.
std::optional<CInterval> WilsonInterval(std::int64_t successes, std::int64_t trials, double z);

// R(z): runs needed to succeed at least once with probability z when one run
// succeeds with probability p, 0 < p <= 1.
std::int64_t RunsNeeded(double p, double z);

// One generation i of the effort curve.
struct CEffortPoint {
    std::int32_t m_nGeneration = 0;
    // P(M, i): the fraction of all runs solved within i generations.
    double m_SuccessProbability = 0;
    // I(M, i, z) = M x i x R(z); none while no run is solved.
    std::optional<std::int64_t> m_nIndividuals;
};

// Generations 1 ... the table's maximum (or its longest run, if longer).
std::vector<CEffortPoint> EffortCurve(const CRunTable& table);

struct CEffort {
    std::int64_t m_nIndividuals = 0;
    // The smallest i where the minimum lies.
    std::int32_t m_nGeneration = 0;
};

// The effort's 95 % interval: I(M, i, z) with P(M, i) at the upper and at the
// lower end of its Wilson interval, each minimised over the generations where
// a run is solved, as the effort is (the program's choice). An end is none
// where no finite effort gives it.
struct CEffortInterval {
    std::optional<std::int64_t> m_nLow;
    std::optional<std::int64_t> m_nHigh;
};

// Below these the effort is called unreliable: the program's thresholds for
// the underestimate that Christensen and Oppacher (EuroGP 2002) found with
// few runs.
constexpr std::int64_t FEW_SUCCESSFUL_RUNS = 10;
constexpr std::int64_t FEW_RUNS = 30;

struct CGenerationSpread {
    std::int32_t m_nMin = 0;
    double m_Median = 0;
    std::int32_t m_nMax = 0;
};

struct CExperimentStatistics {
    std::int64_t m_nRuns = 0;
    std::int64_t m_nSuccessfulRuns = 0;
    double m_SuccessRate = 0;
    std::optional<CInterval> m_SuccessRateWilson95;
    std::optional<CGenerationSpread> m_GenerationsOfSuccesses;
    std::optional<CEffort> m_Effort;
    // None where there is no effort.
    std::optional<CEffortInterval> m_EffortInterval95;
    // Runs that start from a state an earlier run started from, as far as
    // the numbers drawn depend on it: exact copies.
    std::int64_t m_nRepeatedRuns = 0;
    // Runs that start after their experiment drew a whole period of numbers,
    // so that every number they draw was drawn before.
    std::int64_t m_nRunsPastPeriod = 0;
};

CExperimentStatistics ComputeStatistics(const CRunTable& table);
// Whether the effort rests on fewer than FEW_SUCCESSFUL_RUNS successes or
// FEW_RUNS runs.
bool FewRuns(const CExperimentStatistics& statistics);
