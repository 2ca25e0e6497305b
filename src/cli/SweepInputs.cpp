/*
 * Builds the description of what a sweep runs on and decides whether a stored result belongs to
 * it. ReadSweepInputs makes the description from the files, SettingInputs replaces its parameters
 * for one setting, and ResultOfInputs compares a result with it. All of them strip the seed from
 * the parameters in the same way, without which no comparison across seeds would match.
 */
#include "cli/SweepInputs.h"

#include <filesystem>
#include <iostream>

#include "cli/Output.h"
#include "core/Trail.h"
#include "core/TrailFile.h"
#include "evolution/Evol.h"
#include "evolution/ParameterFile.h"
#include "lab/StatisticsJson.h"

namespace {
// The parameters a sweep shares: all but the seed, which each experiment has its own.
nlohmann::json SharedParameters(nlohmann::json parameters) {
    parameters.erase("random_seed");
    return parameters;
}
} // namespace

std::optional<CSweepInputs> ReadSweepInputs(const std::string& trail,
                                            const std::optional<std::string>& params,
                                            const CSeedRange& seeds, const std::string& version,
                                            CParameterValues& values) {
    const CFileRead<CTrailDocument> trailRead = ReadInput<CTrailDocument>(trail, ParseTrailFile);
    if (!trailRead.m_Document)
        return std::nullopt;
    // Clears what the caller passed in, so that without a parameter file the standard values
    // apply. From here on values is changed even if the function returns nothing.
    values = CParameterValues{};
    if (params) {
        const CFileRead<CParameterValues> read =
            ReadInput<CParameterValues>(*params, ParseParameterFile);
        if (!read.m_Document)
            return std::nullopt;
        values = *read.m_Document;
    }
    // Without a genome file the genome takes the parameters' number of states.
    if (const std::string why = CEvol::RejectParameters(values, values.numberAntStates);
        !why.empty()) {
        // Without a parameter file there is none to blame, so the line names the trail instead.
        std::cerr << RejectionLine(params.value_or(trail), why) << '\n';
        return std::nullopt;
    }
    // Only the file name of the trail enters, not its directory.
    return CSweepInputs{
        TrailJson(std::filesystem::path(trail).filename().string(), trailRead.m_Bytes),
        SharedParameters(ParametersJson(values)), version, seeds};
}

CSweepInputs SettingInputs(CSweepInputs inputs, const CParameterValues& values) {
    inputs.m_Parameters = SharedParameters(ParametersJson(values));
    return inputs;
}

bool ResultOfInputs(const nlohmann::json& result, const CSweepInputs& inputs, std::int32_t seed) {
    try {
        const nlohmann::json& parameters = result.at("parameters");
        // The seed is compared on its own in both places because SharedParameters removes it from
        // the final comparison. at() throws on a missing key, so an incomplete result counts as
        // not matching instead of ending the sweep.
        return result.at("seed") == seed && result.at("version") == inputs.m_Version &&
               result.at("trail") == inputs.m_Trail && parameters.at("random_seed") == seed &&
               SharedParameters(parameters) == inputs.m_Parameters;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}
