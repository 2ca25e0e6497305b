#include "lab/SweepInputs.h"

#include <filesystem>

#include "core/Trail.h"
#include "core/TrailFile.h"
#include "evolution/Evol.h"
#include "evolution/ParameterFile.h"
#include "lab/StatisticsJson.h"
#include "platform/TextFile.h"

namespace {
// The parameters a sweep shares: all but the seed, which each experiment has its own.
nlohmann::json SharedParameters(nlohmann::json parameters) {
    parameters.erase("random_seed");
    return parameters;
}
} // namespace

CSweepInputsRead ReadSweepInputs(const std::string& trail, const std::optional<std::string>& params,
                                 const CSeedRange& seeds, const std::vector<CVaried>& varied,
                                 const std::string& version) {
    CSweepInputsRead read;
    const CFileRead<CTrailDocument> trailFile =
        ReadDocumentFile<CTrailDocument>(trail, ParseTrailFile);
    if (!trailFile.m_Document) {
        read.m_Rejection = trailFile.Rejection();
        return read;
    }
    if (params) {
        const CFileRead<CParameterValues> file =
            ReadDocumentFile<CParameterValues>(*params, ParseParameterFile);
        if (!file.m_Document) {
            read.m_Rejection = file.Rejection();
            return read;
        }
        read.m_Values = *file.m_Document;
    }
    // Without a genome file the genome takes the parameters' number of states.
    if (std::string why = CEvol::RejectParameters(read.m_Values, read.m_Values.numberAntStates);
        !why.empty()) {
        read.m_Rejection = {params.value_or(trail), std::move(why)};
        return read;
    }
    read.m_Inputs =
        CStudyInputs{TrailJson(std::filesystem::path(trail).filename().string(), trailFile.m_Bytes),
                     SharedParameters(ParametersJson(read.m_Values)), version, seeds, varied};
    read.m_Trail = *trailFile.m_Document;
    read.m_TrailBytes = trailFile.m_Bytes;
    return read;
}

CStudyInputs SettingInputs(CStudyInputs inputs, const CParameterValues& values) {
    inputs.m_Parameters = SharedParameters(ParametersJson(values));
    return inputs;
}

bool ResultOfInputs(const nlohmann::json& result, const CStudyInputs& inputs, std::int32_t seed) {
    try {
        const nlohmann::json& parameters = result.at("parameters");
        return result.at("seed") == seed && result.at("version") == inputs.m_Version &&
               result.at("trail") == inputs.m_Trail && parameters.at("random_seed") == seed &&
               SharedParameters(parameters) == inputs.m_Parameters;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

std::optional<CSeedResult> ReadSeedResult(const std::string& path, const CStudyInputs& inputs,
                                          std::int32_t seed) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return std::nullopt;
    const nlohmann::json result = nlohmann::json::parse(bytes, nullptr, false);
    if (result.is_discarded() || !ResultOfInputs(result, inputs, seed))
        return std::nullopt;
    return SeedResultFromJson(result);
}
