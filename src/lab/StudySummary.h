#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "lab/StudySettings.h"
#include "lab/StudySvg.h"
#include "lab/SweepSummary.h"

// What every experiment of a parameter study shares, the varied lists included;
// shards merge only when theirs are equal. The parameters are the base set,
// which each setting changes.
struct CStudyInputs {
    CSweepInputs m_Sweep;
    std::vector<CVaried> m_Varied;

    bool operator==(const CStudyInputs&) const = default;
};

// One experiment of a study: a seed of a setting (its place in StudySettings).
struct CStudyResult {
    std::size_t m_nSetting = 0;
    CSeedResult m_Seed;
};

// A study's or a shard's results in the order of the study's work: by
// setting, then by seed.
struct CStudySummary {
    CStudyInputs m_Inputs;
    CShard m_Shard;
    std::vector<CStudyResult> m_Results;
};

// A sweep of seeds alone is a study that varies nothing: one setting.
CStudySummary StudyOfSweep(const CSweepSummary& sweep);
// Back, for a study that varies nothing.
CSweepSummary SweepOfStudy(const CStudySummary& study);

// The seeds of each setting the summary holds, in order.
struct CSettingResults {
    std::size_t m_nSetting = 0;
    std::vector<CSeedResult> m_Seeds;
};
std::vector<CSettingResults> ResultsBySetting(const CStudySummary& summary);

// Per setting of the study, the figures over all runs of its seeds: a run
// that starts where a run of another seed of that setting started is a repeat.
CSettingFigures StudyFigures(const CStudySummary& summary);

// Standard output: the table of the settings, then the success rate over
// all, the setting of least effort and the repeated runs.
std::string StudySummaryText(const CStudySummary& summary);
// summary.csv in long form: a row per setting and seed, a column per varied
// parameter, then the columns of a seed sweep's rows.
std::string StudySummaryCsv(const CStudySummary& summary);
