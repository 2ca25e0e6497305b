#pragma once
#include <cstdint>
#include <vector>

// Fisher's exact test, two-sided, of two success rates: the probability,
// under equal rates and the margins seen, of a table no more likely than
// this one; 1 where either has no runs.
double FisherExactTwoSided(std::int64_t successesA, std::int64_t runsA, std::int64_t successesB,
                           std::int64_t runsB);
// Holm's step-down adjustment of p values, in their order: the k-th smallest
// times (m - k + 1), never below the one before it, at most 1.
std::vector<double> HolmAdjusted(const std::vector<double>& pValues);
