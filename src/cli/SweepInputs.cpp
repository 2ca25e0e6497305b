#include "cli/SweepInputs.h"

#include <filesystem>
#include <iostream>

#include "cli/Commands.h"
#include "core/Trail.h"
#include "core/TrailFile.h"
#include "evolution/Evol.h"
#include "evolution/ParameterFile.h"
#include "lab/StatisticsJson.h"
#include "platform/TextFile.h"

namespace {
bool Read(const std::string& path, std::string& bytes) {
    if (ReadWholeFile(path, bytes))
        return true;
    std::cerr << RejectionLine(path, CReadError{0, "Datei kann nicht geöffnet werden"}.Describe())
              << '\n';
    return false;
}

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
    std::string trailBytes;
    CTrailDocument document;
    CReadError error;
    if (!Read(trail, trailBytes))
        return std::nullopt;
    if (!ParseTrailFile(trailBytes, document, error)) {
        std::cerr << RejectionLine(trail, error.Describe()) << '\n';
        return std::nullopt;
    }
    values = CParameterValues{};
    if (params) {
        std::string bytes;
        if (!Read(*params, bytes))
            return std::nullopt;
        if (!ParseParameterFile(bytes, values, error)) {
            std::cerr << RejectionLine(*params, error.Describe()) << '\n';
            return std::nullopt;
        }
    }
    // Without a genome file the genome takes the parameters' number of states.
    if (const std::string why = CEvol::RejectParameters(values, values.numberAntStates);
        !why.empty()) {
        std::cerr << RejectionLine(params.value_or(trail), why) << '\n';
        return std::nullopt;
    }
    return CSweepInputs{TrailJson(std::filesystem::path(trail).filename().string(), trailBytes),
                        SharedParameters(ParametersJson(values)), version, seeds};
}

CSweepInputs SettingInputs(CSweepInputs inputs, const CParameterValues& values) {
    inputs.m_Parameters = SharedParameters(ParametersJson(values));
    return inputs;
}

bool ResultOfInputs(const nlohmann::json& result, const CSweepInputs& inputs, std::int32_t seed) {
    try {
        const nlohmann::json& parameters = result.at("parameters");
        return result.at("seed") == seed && result.at("version") == inputs.m_Version &&
               result.at("trail") == inputs.m_Trail && parameters.at("random_seed") == seed &&
               SharedParameters(parameters) == inputs.m_Parameters;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}
