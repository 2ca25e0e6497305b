#include "lab/run/StudyRun.h"

#include <algorithm>
#include <filesystem>

#include "evolution/ExperimentSetup.h"
#include "evolution/ParameterFile.h"
#include "evolution/PopulationFile.h"
#include "lab/files/StudyLayout.h"
#include "lab/files/StudyOutputs.h"
#include "lab/study/StudySettings.h"
#include "platform/SaveFile.h"
#include "platform/Translation.h"
#include "platform/UsableCpus.h"

namespace fs = std::filesystem;

namespace {
std::vector<CSettingRun> SettingRuns(const CStudyRequest& request, const CStudyInputs& inputs,
                                     const CParameterValues& base) {
    std::vector<CSettingRun> runs;
    for (const CSetting& setting : StudySettings(request.m_Varied)) {
        CSettingRun run;
        run.m_Name = SettingName(request.m_Varied, setting);
        run.m_Directory = SettingDirectory(request.m_Out, run.m_Name);
        run.m_Values = ApplySetting(base, request.m_Varied, setting);
        run.m_Inputs = SettingInputs(inputs, run.m_Values);
        runs.push_back(std::move(run));
    }
    return runs;
}

// The experiment evolve runs with the setting's parameters, this seed and
// the seed's directory for its documentation and result.
CBatchExperiment SeedExperiment(const CSettingRun& run, const CStudyInputsRead& inputs,
                                std::int32_t seed) {
    CParameterValues values = run.m_Values;
    values.randomSeed = seed;
    CBatchExperiment experiment;
    experiment.m_Setup = FileExperimentSetup(inputs.m_Trail, inputs.m_Genome, values, true);
    experiment.m_Genome = run.m_Inputs.m_Genome;
    experiment.m_Setup.m_DocuDir = DocuDirPrefix(SeedDirectory(run.m_Directory, seed));
    experiment.m_ResultPath = SeedResultPath(run.m_Directory, seed);
    experiment.m_PopulationPath = SeedPopulationPath(run.m_Directory, seed);
    return experiment;
}

// The state the seed's population file holds when it is one of this
// experiment; a damaged or foreign one is as good as none.
std::optional<CPopulationState> ResumedState(const CSettingRun& run, const CStudyInputsRead& inputs,
                                             std::int32_t seed) {
    const std::string path = SeedPopulationPath(run.m_Directory, seed);
    std::error_code error;
    if (fs::symlink_status(path, error).type() != fs::file_type::regular)
        return std::nullopt;
    CFileRead<CPopulationState> read =
        ReadDocumentFile<CPopulationState>(path, ParsePopulationFile, MAX_POPULATION_FILE_BYTES);
    if (!read.m_Document || FirstForeignInput(SeedExperiment(run, inputs, seed).m_Setup,
                                              *read.m_Document) != EForeignInput::NONE)
        return std::nullopt;
    return std::move(read.m_Document);
}

std::optional<CStudyFault> SaveFault(const std::string& path, std::string_view bytes) {
    const CSaveResult saved = SaveFileReplacing(path, bytes);
    if (saved)
        return std::nullopt;
    return CDocuFailure{path, saved};
}
} // namespace

CStudyRun::CStudyRun(CStudyRequest request, const std::string& version)
    : m_Request(std::move(request)),
      m_Read(ReadStudyInputs(m_Request.m_Trail, m_Request.m_Params, m_Request.m_Genome,
                             m_Request.m_Seeds, m_Request.m_Varied, version)) {}

std::string CStudyRun::VariedFault() const {
    std::string wrong = CheckVaried(m_Request.m_Varied);
    if (wrong.empty())
        wrong = CheckExperimentCount(m_Request.m_Varied, m_Request.m_Seeds);
    return wrong;
}

std::vector<std::string> CStudyRun::RefusedSettings() const {
    return ::RefusedSettings(m_Read.m_Values, m_Request.m_Varied);
}

std::optional<CStudyFault> CStudyRun::Prepare() {
    if (std::optional<CFileRejection> unmade = MakeDirectory(m_Request.m_Out))
        return *unmade;
    const bool keep = !m_Request.m_bReplace;
    if (std::optional<CForeignResults> foreign =
            keep ? ForeignSummary(m_Request.m_Out, *m_Read.m_Inputs, m_Request.m_Shard)
                 : std::nullopt)
        return *foreign;
    m_Settings = SettingRuns(m_Request, *m_Read.m_Inputs, m_Read.m_Values);
    m_Work = ShardWork(m_Settings.size(), m_Request.m_Seeds, m_Request.m_Shard);
    m_Missing.clear();
    m_Resumed.clear();
    for (const CWorkItem& item : m_Work) {
        const CSettingRun& run = m_Settings[item.m_nSetting];
        CSeedFolder folder = ReadSeedFolder(run.m_Directory, item.m_nSeed, run.m_Inputs);
        // Damage no sweep leaves is shown, not overwritten.
        if (folder.m_Damage)
            return *folder.m_Damage;
        if (keep && !folder.m_Differences.empty())
            return CForeignResults{m_Request.m_Out,
                                   fs::path(SeedResultPath(run.m_Directory, item.m_nSeed))
                                       .lexically_relative(m_Request.m_Out)
                                       .string(),
                                   std::move(folder.m_Differences)};
        if (!folder.m_Result)
            m_Missing.push_back(item);
    }
    // The parameter file of each setting that has seeds to run: what evolve,
    // given that file and a seed, runs as the setting's experiment.
    std::vector<bool> written(m_Settings.size(), m_Request.m_Varied.empty());
    for (const CWorkItem& item : m_Missing) {
        const CSettingRun& run = m_Settings[item.m_nSetting];
        if (!written[item.m_nSetting]) {
            written[item.m_nSetting] = true;
            if (std::optional<CFileRejection> unmade = MakeDirectory(run.m_Directory))
                return *unmade;
            if (std::optional<CStudyFault> fault = SaveFault(SettingParametersPath(run.m_Directory),
                                                             FormatParameterFile(run.m_Values)))
                return fault;
        }
        // A partly done experiment keeps what it wrote and goes on.
        m_Resumed.push_back(ResumedState(run, m_Read, item.m_nSeed));
        if (m_Resumed.back()) {
            if (std::optional<CStudyFault> fault =
                    RemoveSeedTemporaries(SeedDirectory(run.m_Directory, item.m_nSeed)))
                return fault;
            continue;
        }
        // Made here, so that a folder that cannot be made is named once.
        if (std::optional<CStudyFault> fault =
                EmptySeedDirectory(SeedDirectory(run.m_Directory, item.m_nSeed)))
            return fault;
    }
    return std::nullopt;
}

std::vector<CExperimentEnd>
CStudyRun::RunMissing(CBatchControl& control, const std::function<bool()>& stop,
                      const std::function<void(std::size_t)>& tick,
                      const std::function<void(std::size_t)>& finished) {
    // The cores are shared out among the experiments; the results do not depend on it.
    const int walkThreads = std::max(1, UsableCpuCount() / control.Jobs());
    std::vector<CBatchExperiment> experiments;
    for (std::size_t k = 0; k < m_Missing.size(); ++k) {
        const CWorkItem& item = m_Missing[k];
        CBatchExperiment experiment =
            SeedExperiment(m_Settings[item.m_nSetting], m_Read, item.m_nSeed);
        experiment.m_nCheckpointEvery = m_Request.m_nCheckpointEvery;
        experiment.m_Resume = std::move(m_Resumed[k]);
        experiments.push_back(std::move(experiment));
    }
    CExperimentBatch batch(std::move(experiments), m_Request.m_Trail, m_Read.m_TrailBytes);
    batch.OnFinished(finished);
    return batch.Run(control, walkThreads, stop, tick);
}

std::optional<CSeedResult> CStudyRun::ReadResult(const CWorkItem& item) const {
    const CSettingRun& run = m_Settings[item.m_nSetting];
    return ReadSeedFolder(run.m_Directory, item.m_nSeed, run.m_Inputs).m_Result;
}

std::variant<CStudyResults, CFileRejection> CStudyRun::Summary() const {
    CStudyResults summary{*m_Read.m_Inputs, m_Request.m_Shard, {}};
    for (const CWorkItem& item : m_Work) {
        std::optional<CSeedResult> result = ReadResult(item);
        if (!result)
            return CFileRejection{
                SeedResultPath(m_Settings[item.m_nSetting].m_Directory, item.m_nSeed),
                Tr("kein vollständiges Ergebnis dieser Eingaben.")};
        summary.m_Results.push_back({item.m_nSetting, std::move(*result)});
    }
    return summary;
}

std::optional<CFileRejection> MakeDirectory(const std::string& dir) {
    std::error_code error;
    if (fs::create_directories(dir, error) || !error)
        return std::nullopt;
    return CFileRejection{dir, Tr("Verzeichnis kann nicht angelegt werden.")};
}

namespace {
// Removes the files (and links) of the directory whose names `remove` picks.
std::optional<CStudyFault> RemoveSeedFiles(const std::string& dir,
                                           bool (*remove)(const std::string&)) {
    std::error_code error;
    std::vector<fs::path> left;
    for (fs::directory_iterator entry(dir, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const fs::file_type type = entry->symlink_status(error).type();
        const std::string name = entry->path().filename().string();
        if (remove(name) && (type == fs::file_type::regular || type == fs::file_type::symlink))
            left.push_back(entry->path());
    }
    if (error)
        return CFileRejection{dir, Tr("Verzeichnis kann nicht gelesen werden.")};
    // What an interrupted run left is not part of any experiment.
    for (const fs::path& file : left)
        if (!fs::remove(file, error) && error)
            return CDocuFailure{file.string(), CSaveResult::FromErrno(error.value())};
    return std::nullopt;
}
} // namespace

std::optional<CStudyFault> RemoveSeedTemporaries(const std::string& dir) {
    return RemoveSeedFiles(dir, IsSeedTemporary);
}

std::optional<CStudyFault> EmptySeedDirectory(const std::string& dir) {
    if (std::optional<CFileRejection> unmade = MakeDirectory(dir))
        return *unmade;
    return RemoveSeedFiles(
        dir, [](const std::string& name) { return IsSeedFile(name) || IsSeedTemporary(name); });
}

std::vector<CDocuFailure> SaveSweepFiles(const std::string& dir, const CStudyResults& summary) {
    return SaveOutputFiles(dir, StudyOutputs(summary));
}
