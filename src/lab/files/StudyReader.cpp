#include "lab/files/StudyReader.h"

#include <filesystem>

#include "core/GenFile.h"
#include "core/Trail.h"
#include "core/TrailFile.h"
#include "evolution/Evol.h"
#include "evolution/ParameterFile.h"
#include "lab/files/ForeignResults.h"
#include "lab/files/StudyLayout.h"
#include "lab/study/LabJson.h"
#include "lab/study/StatisticsJson.h"
#include "platform/Translation.h"

namespace {
// The parameters a sweep shares: all but the seed, which each experiment has its own.
nlohmann::json SharedParameters(nlohmann::json parameters) {
    parameters.erase("random_seed");
    return parameters;
}
} // namespace

CStudyInputsRead ReadStudyInputs(const std::string& trail, const std::optional<std::string>& params,
                                 const std::optional<std::string>& genome, const CSeedRange& seeds,
                                 const std::vector<CVaried>& varied, const std::string& version) {
    CStudyInputsRead read;
    const CFileRead<CTrailDocument> trailFile =
        ReadDocumentFile<CTrailDocument>(trail, ParseTrailFile, MAX_TRAIL_FILE_BYTES);
    if (!trailFile.m_Document) {
        read.m_Rejection = trailFile.Rejection();
        return read;
    }
    if (params) {
        const CFileRead<CParameterValues> file = ReadDocumentFile<CParameterValues>(
            *params, ParseParameterFile, MAX_PARAMETER_FILE_BYTES);
        if (!file.m_Document) {
            read.m_Rejection = file.Rejection();
            return read;
        }
        read.m_Values = *file.m_Document;
    }
    nlohmann::json genomeFile;
    if (genome) {
        const CFileRead<CGenDocument> file =
            ReadDocumentFile<CGenDocument>(*genome, ParseGenFile, MAX_GEN_FILE_BYTES);
        if (!file.m_Document) {
            read.m_Rejection = file.Rejection();
            return read;
        }
        read.m_Genome = *file.m_Document;
        genomeFile = GenomeJson(*genome, file.m_Bytes);
    }
    // With or without a genome file the genome takes the parameters' number
    // of states, as their file gives them.
    if (std::string why = CEvol::RejectParameters(read.m_Values, read.m_Values.numberAntStates);
        !why.empty()) {
        read.m_Rejection = {params.value_or(trail), std::move(why)};
        return read;
    }
    read.m_Inputs =
        CStudyInputs{TrailJson(std::filesystem::path(trail).filename().string(), trailFile.m_Bytes),
                     SharedParameters(ParametersJson(read.m_Values)),
                     version,
                     seeds,
                     varied,
                     std::move(genomeFile)};
    read.m_Trail = *trailFile.m_Document;
    read.m_TrailBytes = trailFile.m_Bytes;
    return read;
}

CStudyInputs SettingInputs(CStudyInputs inputs, const CParameterValues& values) {
    inputs.m_Parameters = SharedParameters(ParametersJson(values));
    return inputs;
}

CSeedResult ExperimentResultFromJson(const nlohmann::json& result) {
    const nlohmann::json& parameters = result.at("parameters");
    CParameterValues values;
    values.randomSeed =
        static_cast<std::int32_t>(IntegerIn(parameters, "random_seed", 0, MAX_SEED));
    values = SharedParametersFromJson(SharedParameters(parameters), values);
    result.at("trail").at("file").get<std::string>();
    result.at("trail").at("sha256").get<std::string>();
    result.at("version").get<std::string>();
    CSeedResult seed = SeedResultFromJson(result);
    if (!TableOfParameters(seed.m_Table, values))
        throw CLabValueError(Tr("die Läufe passen nicht zu den Parametern"));
    nlohmann::json written =
        ExperimentJson(seed.m_Table, values, result.at("trail"), GenomeFromJson(result));
    written["version"] = result.at("version");
    CheckAsWritten(result, written);
    return seed;
}

bool ParseExperimentResult(std::string_view bytes, nlohmann::json& result, CReadError& error) {
    std::string why;
    try {
        if (std::optional<nlohmann::json> parsed = ParseLabJson(bytes, why)) {
            ExperimentResultFromJson(*parsed);
            result = std::move(*parsed);
            return true;
        }
    } catch (const nlohmann::json::exception&) {
        why = Tr("ein Teil fehlt oder ist von falscher Art");
    } catch (const CLabValueError& wrong) {
        why = wrong.what();
    }
    error = CReadError{0, Tr("kein Ergebnis eines Experiments") + (why.empty() ? "" : ": " + why)};
    return false;
}

std::string ResultDifferences(const nlohmann::json& result, const CStudyInputs& inputs,
                              std::int32_t seed) {
    const nlohmann::json& parameters = result.at("parameters");
    CStudyInputs found = inputs;
    found.m_Version = result.at("version").get<std::string>();
    found.m_Trail = result.at("trail");
    found.m_Genome = GenomeFromJson(result);
    found.m_Parameters = SharedParameters(parameters);
    std::vector<std::string> words = SharedDifferences(found, inputs);
    if (result.at("seed") != seed || parameters.at("random_seed") != seed)
        words.push_back(Tr("Saat"));
    return ListOfDifferences(words);
}

CSeedFolder ReadSeedFolder(const std::string& settingDirectory, std::int32_t seed,
                           const CStudyInputs& inputs) {
    namespace fs = std::filesystem;
    std::error_code error;
    const std::string directory = SeedDirectory(settingDirectory, seed);
    const fs::file_status folder = fs::symlink_status(directory, error);
    if (folder.type() == fs::file_type::not_found)
        return {};
    if (folder.type() != fs::file_type::directory)
        return {
            std::nullopt, CFileRejection{directory, Tr("kein Verzeichnis eines Experiments.")}, {}};
    const std::string path = SeedResultPath(settingDirectory, seed);
    const fs::file_status file = fs::symlink_status(path, error);
    if (file.type() == fs::file_type::not_found)
        return {};
    if (file.type() != fs::file_type::regular)
        return {std::nullopt,
                CFileRejection{path, WholeReadError(EWholeRead::NotRegular, 0).Describe()},
                {}};
    const CFileRead<nlohmann::json> read =
        ReadDocumentFile<nlohmann::json>(path, ParseExperimentResult, MAX_RESULT_FILE_BYTES);
    if (!read.m_Document)
        return {std::nullopt, read.Rejection(), {}};
    if (std::string differences = ResultDifferences(*read.m_Document, inputs, seed);
        !differences.empty())
        return {std::nullopt, std::nullopt, std::move(differences)};
    return {ExperimentResultFromJson(*read.m_Document), std::nullopt, {}};
}
