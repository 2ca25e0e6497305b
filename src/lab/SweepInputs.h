#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Trail.h"
#include "evolution/Parameter.h"
#include "files/FileRead.h"
#include "lab/StudySummary.h"

// A sweep's inputs as read from its files, or the file that stops it and why.
struct CSweepInputsRead {
    std::optional<CStudyInputs> m_Inputs;
    // The parameter set read, which each setting changes.
    CParameterValues m_Values;
    // The trail every experiment walks, and the bytes its results name.
    CTrailDocument m_Trail;
    std::string m_TrailBytes;
    CFileRejection m_Rejection;
};

// Reads the trail and the parameter file (standard values without one) with
// the program's readers and checks the parameters as the engine does, so
// that a bad input stops the sweep before any experiment starts.
CSweepInputsRead ReadSweepInputs(const std::string& trail, const std::optional<std::string>& params,
                                 const CSeedRange& seeds, const std::vector<CVaried>& varied,
                                 const std::string& version);

// The inputs of one setting of a study: the study's with these parameters.
CStudyInputs SettingInputs(CStudyInputs inputs, const CParameterValues& values);

// Whether an experiment's result (as evolve --json writes it) comes from these
// inputs with this seed.
bool ResultOfInputs(const nlohmann::json& result, const CStudyInputs& inputs, std::int32_t seed);

// The result in file path if it is complete and comes from these inputs with this seed.
std::optional<CSeedResult> ReadSeedResult(const std::string& path, const CStudyInputs& inputs,
                                          std::int32_t seed);
