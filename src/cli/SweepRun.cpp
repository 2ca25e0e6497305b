#include "cli/SweepRun.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "cli/Output.h"
#include "cli/SaveOutputs.h"
#include "cli/SweepProcesses.h"
#include "cli/SweepProgress.h"
#include "evolution/ParameterFile.h"
#include "lab/StudySettings.h"
#include "lab/SweepInputs.h"
#include "lab/SweepLayout.h"
#include "lab/SweepWork.h"
#include "platform/UsableCpus.h"

namespace fs = std::filesystem;

namespace {
// One setting of the sweep as its workers run it.
struct CSettingRun {
    std::string m_Name;
    std::string m_Directory;
    CParameterValues m_Values;
    // The parameter file its workers read; a sweep of seeds alone gives the user's.
    std::optional<std::string> m_Params;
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
        run.m_Params =
            options.m_Varied.empty() ? options.m_Params : SettingParametersPath(run.m_Directory);
        run.m_Inputs = SettingInputs(inputs, run.m_Values);
        runs.push_back(std::move(run));
    }
    return runs;
}

// Refuses the --vary options as a whole or any setting the engine cannot run,
// naming each on standard error: 2, before anything runs; else 0.
int CheckStudy(const std::vector<CVaried>& varied, const CParameterValues& base) {
    if (const std::string wrong = CheckVaried(varied); !wrong.empty()) {
        std::cerr << "zorbel-cli: --vary: " << wrong << "\nHilfe: zorbel-cli sweep --help\n";
        return 2;
    }
    const std::vector<std::string> refused = RefusedSettings(base, varied);
    for (const std::string& line : refused)
        std::cerr << "zorbel-cli: " << line << '\n';
    return refused.empty() ? 0 : 2;
}

// A seed's result if it is complete and comes from these inputs.
std::optional<CSeedResult> ReadSeedResult(const CSettingRun& run, std::int32_t seed) {
    return ReadSeedResult(SeedResultPath(run.m_Directory, seed), run.m_Inputs, seed);
}

std::vector<std::string> WorkerCommand(const CSweepOptions& options, const CSettingRun& run,
                                       std::int32_t seed, int threads) {
    std::vector<std::string> command{"evolve", options.m_Trail};
    if (run.m_Params)
        command.insert(command.end(), {"--params", *run.m_Params});
    command.insert(command.end(),
                   {"--seed", std::to_string(seed), "--docu", SeedDirectory(run.m_Directory, seed),
                    "--json", SeedResultPath(run.m_Directory, seed), "--quiet", "--threads",
                    std::to_string(threads)});
    return command;
}

// The parameter file of each setting of a study that has seeds to run, so
// that its workers run exactly what evolve runs with such a file.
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
        if (!SaveReported(*run.m_Params, FormatParameterFile(run.m_Values)))
            return false;
    }
    return true;
}

// Runs the experiments without a result: 0, or 1 after naming the ones that
// failed, or 130 when interrupted.
int RunMissing(const CSweepOptions& options, const std::vector<CSettingRun>& runs,
               const std::vector<CWorkItem>& missing, std::size_t done, std::size_t all) {
    // The cores are shared out among the workers; the results do not depend on it.
    const int cores = UsableCpuCount();
    const int threads = std::max(1, cores / options.m_nJobs);
    std::vector<std::vector<std::string>> commands;
    for (const CWorkItem& item : missing) {
        const CSettingRun& run = runs[item.m_nSetting];
        // What an interrupted worker left is not part of any experiment.
        std::error_code ignored;
        fs::remove_all(SeedDirectory(run.m_Directory, item.m_nSeed), ignored);
        commands.push_back(WorkerCommand(options, run, item.m_nSeed, threads));
    }
    CSweepProgress progress(done, all, options.m_Varied.empty() ? "Saaten" : "Experimente");
    const CInterruptCatcher interrupt;
    const std::vector<int> statuses =
        CSweepProcesses(std::move(commands), options.m_nJobs).Run(interrupt, [&](std::size_t ran) {
            progress.Show(ran);
        });
    progress.Clear();
    if (interrupt.Requested()) {
        std::cerr << "zorbel-cli: unterbrochen; derselbe Aufruf setzt den Sweep fort.\n";
        return 130;
    }
    int status = 0;
    for (std::size_t i = 0; i < missing.size(); ++i)
        if (statuses[i] != 0) {
            const std::string& name = runs[missing[i].m_nSetting].m_Name;
            std::cerr << "zorbel-cli: " << (name.empty() ? "" : name + ": ") << "Saat "
                      << missing[i].m_nSeed << ": das Experiment endete mit Status " << statuses[i]
                      << ".\n";
            status = 1;
        }
    return status;
}
} // namespace

int RunSweep(const CSweepOptions& options) {
    const CSweepInputsRead read = ReadSweepInputs(
        options.m_Trail, options.m_Params, options.m_Seeds, options.m_Varied, ZORBEL_VERSION);
    if (!read.m_Inputs) {
        ReportRejected(read.m_Rejection);
        return 1;
    }
    if (const int status = CheckStudy(options.m_Varied, read.m_Values); status != 0)
        return status;
    if (!MakeOutputDirectory(options.m_Out))
        return 1;
    const std::vector<CSettingRun> runs = SettingRuns(options, *read.m_Inputs, read.m_Values);
    const std::vector<CWorkItem> work = ShardWork(runs.size(), options.m_Seeds, options.m_Shard);
    std::vector<CWorkItem> missing;
    for (const CWorkItem& item : work)
        if (!ReadSeedResult(runs[item.m_nSetting], item.m_nSeed))
            missing.push_back(item);
    if (!missing.empty()) {
        if (!WriteParameterFiles(options, runs, missing))
            return 1;
        if (const int status =
                RunMissing(options, runs, missing, work.size() - missing.size(), work.size());
            status != 0)
            return status;
    }
    CStudySummary summary{*read.m_Inputs, options.m_Shard, {}};
    for (const CWorkItem& item : work) {
        std::optional<CSeedResult> result = ReadSeedResult(runs[item.m_nSetting], item.m_nSeed);
        if (!result) {
            ReportRejected({SeedResultPath(runs[item.m_nSetting].m_Directory, item.m_nSeed),
                            "kein vollständiges Ergebnis dieser Eingaben."});
            return 1;
        }
        summary.m_Results.push_back({item.m_nSetting, std::move(*result)});
    }
    return SaveSweepOutputs(options.m_Out, summary) ? 0 : 1;
}
