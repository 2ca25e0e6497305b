#include "cli/SweepRun.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "cli/Output.h"
#include "cli/SaveOutputs.h"
#include "cli/SweepProgress.h"
#include "evolution/Documentation.h"
#include "evolution/ExperimentSetup.h"
#include "evolution/ParameterFile.h"
#include "lab/ExperimentBatch.h"
#include "lab/StudySettings.h"
#include "lab/SweepInputs.h"
#include "lab/SweepLayout.h"
#include "lab/SweepWork.h"
#include "platform/Interrupt.h"
#include "platform/Translation.h"
#include "platform/UsableCpus.h"

namespace fs = std::filesystem;

namespace {
// One setting of the sweep as its experiments run it.
struct CSettingRun {
    std::string m_Name;
    std::string m_Directory;
    CParameterValues m_Values;
    CStudyInputs m_Inputs;
};

std::vector<CSettingRun> SettingRuns(const CSweepOptions& options, const CStudyInputs& inputs,
                                     const CParameterValues& base) {
    std::vector<CSettingRun> runs;
    for (const CSetting& setting : StudySettings(options.m_Varied)) {
        CSettingRun run;
        run.m_Name = SettingName(options.m_Varied, setting);
        run.m_Directory = SettingDirectory(options.m_Out, run.m_Name);
        run.m_Values = ApplySetting(base, options.m_Varied, setting);
        run.m_Inputs = SettingInputs(inputs, run.m_Values);
        runs.push_back(std::move(run));
    }
    return runs;
}

// Refuses the --vary options as a whole or any setting the engine cannot run,
// naming each on standard error: 2, before anything runs; else 0.
int CheckStudy(const CSweepOptions& options, const CParameterValues& base) {
    const std::vector<CVaried>& varied = options.m_Varied;
    std::string wrong = CheckVaried(varied);
    if (wrong.empty())
        wrong = CheckExperimentCount(varied, options.m_Seeds);
    if (!wrong.empty()) {
        std::cerr << "zorbel-cli: --vary: " << wrong << "\nHilfe: zorbel-cli sweep --help\n";
        return 2;
    }
    const std::vector<std::string> refused = RefusedSettings(base, varied);
    for (const std::string& line : refused)
        std::cerr << "zorbel-cli: " << line << '\n';
    return refused.empty() ? 0 : 2;
}

CSeedFolder ReadSeedFolder(const CSettingRun& run, std::int32_t seed) {
    return ReadSeedFolder(run.m_Directory, seed, run.m_Inputs);
}

// The experiment evolve runs with the setting's parameters, this seed and
// the seed's directory for its documentation and result.
CBatchExperiment SeedExperiment(const CSettingRun& run, const CSweepInputsRead& inputs,
                                std::int32_t seed) {
    CParameterValues values = run.m_Values;
    values.randomSeed = seed;
    CBatchExperiment experiment;
    experiment.m_Setup = FileExperimentSetup(inputs.m_Trail, inputs.m_Genome, values, true);
    experiment.m_Genome = run.m_Inputs.m_Genome;
    experiment.m_Setup.m_DocuDir = DocuDirPrefix(SeedDirectory(run.m_Directory, seed));
    experiment.m_ResultPath = SeedResultPath(run.m_Directory, seed);
    return experiment;
}

// The parameter file of each setting of a study that has seeds to run: what
// evolve, given that file and a seed, runs as the setting's experiment.
bool WriteParameterFiles(const CSweepOptions& options, const std::vector<CSettingRun>& runs,
                         const std::vector<CWorkItem>& missing) {
    if (options.m_Varied.empty())
        return true;
    std::vector<bool> written(runs.size(), false);
    for (const CWorkItem& item : missing) {
        const CSettingRun& run = runs[item.m_nSetting];
        if (written[item.m_nSetting])
            continue;
        written[item.m_nSetting] = true;
        if (!MakeOutputDirectory(run.m_Directory))
            return false;
        if (!SaveReported(SettingParametersPath(run.m_Directory),
                          FormatParameterFile(run.m_Values)))
            return false;
    }
    return true;
}

// Runs the experiments without a result: 0, or 1 after naming the ones that
// failed, or 130 when interrupted.
int RunMissing(const CSweepOptions& options, const CSweepInputsRead& inputs,
               const std::vector<CSettingRun>& runs, const std::vector<CWorkItem>& missing,
               std::size_t done, std::size_t all) {
    // The cores are shared out among the experiments; the results do not depend on it.
    const int walkThreads = std::max(1, UsableCpuCount() / options.m_nJobs);
    std::vector<CBatchExperiment> experiments;
    for (const CWorkItem& item : missing) {
        const CSettingRun& run = runs[item.m_nSetting];
        // What an interrupted sweep left is not part of any experiment.
        std::error_code ignored;
        fs::remove_all(SeedDirectory(run.m_Directory, item.m_nSeed), ignored);
        experiments.push_back(SeedExperiment(run, inputs, item.m_nSeed));
    }
    CSweepProgress progress(done, all, options.m_Varied.empty() ? Tr("Saaten") : Tr("Experimente"));
    const CInterruptCatcher interrupt;
    const std::vector<CBatchOutcome> outcomes =
        CExperimentBatch(std::move(experiments), options.m_Trail, inputs.m_TrailBytes)
            .Run(
                options.m_nJobs, walkThreads, [&] { return interrupt.Requested(); },
                [&](std::size_t over) { progress.Show(over); });
    progress.Clear();
    if (interrupt.Requested()) {
        std::cerr << Tr("zorbel-cli: unterbrochen; derselbe Aufruf setzt den Sweep fort.\n");
        return 130;
    }
    int status = 0;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (outcomes[i].m_bFinished)
            continue;
        for (const CDocuFailure& failure : outcomes[i].m_Unwritten)
            ReportUnwritten(failure.m_Path, failure.m_Result);
        const std::string& name = runs[missing[i].m_nSetting].m_Name;
        std::cerr << "zorbel-cli: " << (name.empty() ? "" : name + ": ") << Tr("Saat ")
                  << missing[i].m_nSeed << Tr(": das Experiment konnte nicht alles schreiben.\n");
        status = 1;
    }
    return status;
}
} // namespace

int RunSweep(const CSweepOptions& options) {
    const CSweepInputsRead read =
        ReadSweepInputs(options.m_Trail, options.m_Params, options.m_Genome, options.m_Seeds,
                        options.m_Varied, ZORBEL_VERSION);
    if (!read.m_Inputs) {
        ReportRejected(read.m_Rejection);
        return 1;
    }
    if (const int status = CheckStudy(options, read.m_Values); status != 0)
        return status;
    if (!MakeOutputDirectory(options.m_Out))
        return 1;
    const std::vector<CSettingRun> runs = SettingRuns(options, *read.m_Inputs, read.m_Values);
    const std::vector<CWorkItem> work = ShardWork(runs.size(), options.m_Seeds, options.m_Shard);
    std::vector<CWorkItem> missing;
    for (const CWorkItem& item : work) {
        const CSeedFolder folder = ReadSeedFolder(runs[item.m_nSetting], item.m_nSeed);
        // Damage no sweep leaves is shown, not overwritten.
        if (folder.m_Damage) {
            ReportRejected(*folder.m_Damage);
            return 1;
        }
        if (!folder.m_Result)
            missing.push_back(item);
    }
    if (!missing.empty()) {
        if (!WriteParameterFiles(options, runs, missing))
            return 1;
        if (const int status =
                RunMissing(options, read, runs, missing, work.size() - missing.size(), work.size());
            status != 0)
            return status;
    }
    CStudySummary summary{*read.m_Inputs, options.m_Shard, {}};
    for (const CWorkItem& item : work) {
        std::optional<CSeedResult> result =
            ReadSeedFolder(runs[item.m_nSetting], item.m_nSeed).m_Result;
        if (!result) {
            ReportRejected({SeedResultPath(runs[item.m_nSetting].m_Directory, item.m_nSeed),
                            Tr("kein vollständiges Ergebnis dieser Eingaben.")});
            return 1;
        }
        summary.m_Results.push_back({item.m_nSetting, std::move(*result)});
    }
    return SaveSweepOutputs(options.m_Out, summary) ? 0 : 1;
}
