#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lab/study/SeedRange.h"
#include "lab/study/SeedResult.h"
#include "lab/study/StudySettings.h"
#include "lab/study/VariedParameter.h"

// What every experiment of a study shares; shards merge only when theirs are
// equal. A sweep of seeds alone is a study that varies nothing.
struct CStudyInputs {
    // The trail's file name and SHA-256 (TrailJson).
    nlohmann::json m_Trail;
    // Every value of the base set but the seed, which the range gives
    // (ParametersJson); each setting changes the varied ones.
    nlohmann::json m_Parameters;
    std::string m_Version;
    CSeedRange m_Seeds;
    // In the order given; none for a sweep of seeds alone.
    std::vector<CVaried> m_Varied;
    // The start genome's file (GenomeJson), null without one.
    nlohmann::json m_Genome;

    bool operator==(const CStudyInputs&) const = default;
};

// One experiment of a study: a seed of a setting (its place in StudySettings).
struct CStudyResult {
    std::size_t m_nSetting = 0;
    CSeedResult m_Seed;
};

// A study's or a shard's results in the order of the study's work: by
// setting, then by seed.
struct CStudyResults {
    CStudyInputs m_Inputs;
    CShard m_Shard;
    std::vector<CStudyResult> m_Results;
};

// Every seed's result in the summary's order.
std::vector<CSeedResult> SeedResults(const CStudyResults& summary);

// The seeds of each setting the summary holds, in order.
struct CSettingResults {
    std::size_t m_nSetting = 0;
    std::vector<CSeedResult> m_Seeds;
};
std::vector<CSettingResults> ResultsBySetting(const CStudyResults& summary);

// Per setting of the study, the figures over all runs of its seeds: a run
// that starts where a run of another seed of that setting started is a repeat.
CSettingFigures StudyFigures(const CStudyResults& summary);
