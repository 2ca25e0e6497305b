#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Gen.h"
#include "core/Trail.h"
#include "evolution/Parameter.h"
#include "files/FileRead.h"
#include "lab/study/StudyResults.h"

// A study's inputs as read from its files, or the file that stops it and why.
struct CStudyInputsRead {
    std::optional<CStudyInputs> m_Inputs;
    // The parameter set read, which each setting changes.
    CParameterValues m_Values;
    // The trail every experiment walks, and the bytes its results name.
    CTrailDocument m_Trail;
    std::string m_TrailBytes;
    // The start genome given, empty without one.
    CGenDocument m_Genome;
    CFileRejection m_Rejection;
};

// Reads the trail, the parameter file (standard values without one) and the
// start genome (none without one) with the program's readers and checks the
// parameters as the engine does, so that a bad input stops the study before
// any experiment starts.
CStudyInputsRead ReadStudyInputs(const std::string& trail, const std::optional<std::string>& params,
                                 const std::optional<std::string>& genome, const CSeedRange& seeds,
                                 const std::vector<CVaried>& varied, const std::string& version);

// The inputs of one setting of a study: the study's with these parameters.
CStudyInputs SettingInputs(CStudyInputs inputs, const CParameterValues& values);

// An experiment's result as evolve --json writes it: each value within its
// range, the records ones its parameters give. Throws json::exception or
// CLabValueError otherwise.
CSeedResult ExperimentResultFromJson(const nlohmann::json& result);
// result.json's bytes read as the program's readers read their files, up to
// a size that holds the records of 9999 runs more than twice.
constexpr std::size_t MAX_RESULT_FILE_BYTES = std::size_t{4} << 20;
bool ParseExperimentResult(std::string_view bytes, nlohmann::json& result, CReadError& error);

// What of an experiment's result (one ParseExperimentResult accepts) is not
// of these inputs with this seed (SharedDifferences and "Saat"), joined with
// ", "; empty when it comes from them.
std::string ResultDifferences(const nlohmann::json& result, const CStudyInputs& inputs,
                              std::int32_t seed);

// A seed's directory of a setting as a study finds it.
struct CSeedFolder {
    // Its result, complete and of these inputs; none where the directory or
    // the result is missing or the result is of other inputs.
    std::optional<CSeedResult> m_Result;
    // What no study leaves: a link or a file in place of the directory or
    // the result, a damaged result.
    std::optional<CFileRejection> m_Damage;
    // What differs where the result is of other inputs (ResultDifferences).
    std::string m_Differences;
};
CSeedFolder ReadSeedFolder(const std::string& settingDirectory, std::int32_t seed,
                           const CStudyInputs& inputs);
