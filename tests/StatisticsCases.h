#pragma once
#include <cstdint>

#include "lab/figures/ExperimentStatistics.h"
#include "lab/figures/RunTable.h"

// Population 100, at most 6 generations: one of two runs solved in
// generation 2, so I = 100 x 2 x 7 = 1400 at generation 2.
inline CExperimentStatistics HalfSolved() {
    return ComputeStatistics(CRunTable{100, 6, {{2, true, 17, 1}, {6, false, 99, 50}}});
}

inline CExperimentStatistics Unsolved() {
    return ComputeStatistics(CRunTable{100, 6, {{6, false, 17, 1}}});
}

inline CExperimentStatistics AllSolved(std::int32_t generations) {
    return ComputeStatistics(CRunTable{100, 6, {{generations, true, 5, 1}}});
}
