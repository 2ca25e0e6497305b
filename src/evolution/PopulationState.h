#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "evolution/Parameter.h"

// A run of an experiment that has ended, as "statistics.txt" and the run
// table remember it.
struct CFrozenRun {
    std::uint32_t m_StartState = 0;
    std::int32_t m_nGenerations = 0;
    std::int32_t m_nFitness = 0;

    bool operator==(const CFrozenRun&) const = default;
};

// An experiment at a generation boundary: everything it needs to go on bit
// for bit, and digests of what it was made from, so that a resume with other
// inputs is refused.
struct CPopulationState {
    // SHA-256 of the trail's and the start genome's file text as the program writes them.
    std::string m_TrailSha256;
    std::string m_GenomeSha256;
    CParameterValues m_Values;
    std::int32_t m_nStates = 4;
    bool m_bMarkRuleUsage = false;
    // The generation the population is; its best fitness.
    std::int32_t m_nRun = 1;
    std::int32_t m_nGeneration = 1;
    std::int32_t m_nFitness = 0;
    bool m_bOver = false;
    std::uint32_t m_RandomState = 0;
    std::uint32_t m_RunStartState = 0;
    std::vector<CFrozenRun> m_Runs;
    // Individuals per fitness over every evaluation so far, 0 ... stages.
    std::vector<std::int32_t> m_FitnessCounts;
    // Bytes of the trace a follower had written, -1 for none.
    std::int64_t m_nTraceBytes = -1;
    // The packed genomes one after the other, and their fitnesses.
    std::vector<std::uint8_t> m_Genomes;
    std::vector<std::int32_t> m_Fitness;

    std::int32_t GenomeLength() const { return m_nStates * 8; }
    std::int32_t StageCount() const {
        return static_cast<std::int32_t>(m_FitnessCounts.size()) - 1;
    }

    bool operator==(const CPopulationState&) const = default;
};
