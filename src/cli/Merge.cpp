// zorbel-cli merge DIR...: the shards of a sweep or a study joined into the whole.
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/SaveOutputs.h"
#include "cli/SeedList.h"
#include "lab/files/ShardMerge.h"
#include "lab/files/StudyLayout.h"
#include "lab/study/StudySettings.h"
#include "platform/Translation.h"

namespace fs = std::filesystem;

namespace {
// What zorbel-cli merge was asked for.
struct CMergeOptions {
    std::vector<std::string> m_Shards;
    std::string m_Out = ".";
    bool m_bReplace = false;
};

// false after naming the file and why in the words a save gives.
bool Reported(const fs::path& path, const std::error_code& error) {
    if (!error)
        return true;
    ReportUnwritten(path.string(), CSaveResult::FromErrno(error.value()));
    return false;
}

bool CopyFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    return Reported(to, error);
}

bool IsRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

// The seed's own files, those evolve writes (regular files, as reading the
// shard made sure), in place of the ones there: anything else put into either
// directory is not part of the sweep and is left where it is.
bool CopySeedDirectory(const fs::path& from, const fs::path& to) {
    if (std::optional<CStudyFault> fault = EmptySeedDirectory(to.string())) {
        ReportStudyFault(*fault);
        return false;
    }
    std::error_code error;
    fs::directory_iterator entry(from, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const fs::path& file = entry->path();
        if (IsSeedFile(file.filename().string()) && IsRegularFile(file) &&
            !CopyFile(file, to / file.filename()))
            return false;
    }
    if (error)
        ReportRejected({from.string(), Tr("Verzeichnis kann nicht gelesen werden.")});
    return !error;
}

// A shard's seed directories and its settings' parameter files, unless the
// shard is the merge's own directory.
bool CopySeeds(const CShardSummary& shard, const std::vector<std::string>& names,
               const std::string& out) {
    std::error_code error;
    if (fs::equivalent(shard.m_Directory, out, error))
        return true;
    for (const CStudyResult& result : shard.m_Summary.m_Results) {
        const std::string& name = names[result.m_nSetting];
        const std::string from = SettingDirectory(shard.m_Directory, name);
        const std::string to = SettingDirectory(out, name);
        const std::string parameters = SettingParametersPath(from);
        if (!name.empty() && IsRegularFile(parameters) &&
            (!MakeOutputDirectory(to) || !CopyFile(parameters, SettingParametersPath(to))))
            return false;
        if (!CopySeedDirectory(SeedDirectory(from, result.m_Seed.m_nSeed),
                               SeedDirectory(to, result.m_Seed.m_nSeed)))
            return false;
    }
    return true;
}

// Names the missing, doubled and outlying seeds of each setting on standard
// error ("mutation=2: fehlende Saaten: 3, 5–6").
void ReportSeeds(const std::vector<CSeedFaults>& settings) {
    for (const CSeedFaults& faults : settings) {
        const std::pair<const char*, const std::vector<std::int32_t>*> lists[] = {
            {Tr("fehlende Saaten: "), &faults.m_Missing},
            {Tr("doppelte Saaten: "), &faults.m_Doubled},
            {Tr("Saaten außerhalb des Bereichs: "), &faults.m_Outside}};
        for (const auto& [what, seeds] : lists)
            if (!seeds->empty())
                std::cerr << "zorbel-cli: "
                          << (faults.m_Setting.empty() ? "" : faults.m_Setting + ": ") << what
                          << SeedList(*seeds) << '\n';
    }
}

// Joins the shards into what the unsharded sweep prints and writes; 1 after
// naming missing or doubled seeds, or shards of other inputs.
int RunMerge(const CMergeOptions& options) {
    const CShardsRead read = ReadShards(options.m_Shards);
    if (read.m_Rejection) {
        ReportRejected(*read.m_Rejection);
        return 1;
    }
    const CMergedShards merged = MergeShards(read.m_Shards);
    if (!merged.m_Faults.empty()) {
        ReportSeeds(merged.m_Faults);
        return 1;
    }
    const std::vector<CVaried>& varied = merged.m_Summary.m_Inputs.m_Varied;
    std::vector<std::string> names;
    for (const CSetting& setting : StudySettings(varied))
        names.push_back(SettingName(varied, setting));
    if (std::optional<CForeignResults> foreign =
            options.m_bReplace ? std::nullopt
                               : ForeignMergeResults(merged.m_Summary, options.m_Out)) {
        ReportStudyFault(*foreign);
        return 1;
    }
    if (!MakeOutputDirectory(options.m_Out))
        return 1;
    for (const CShardSummary& shard : read.m_Shards)
        if (!CopySeeds(shard, names, options.m_Out))
            return 1;
    return SaveStudyOutputs(options.m_Out, merged.m_Summary) ? 0 : 1;
}
} // namespace

void AddMergeCommand(CLI::App& program, CCommandAction& action) {
    CLI::App* command = program.add_subcommand(
        "merge",
        Tr("Die Abschnitte (--shard) eines Sweeps oder einer Studie zum Ganzen zusammenführen"));
    auto options = std::make_shared<CMergeOptions>();
    command
        ->add_option(Tr("VERZEICHNIS"), options->m_Shards, Tr("Die Verzeichnisse der Abschnitte"))
        ->type_name("")
        ->required()
        ->check(NON_EMPTY);
    command
        ->add_option("--out", options->m_Out,
                     Tr("Verzeichnis des ganzen Sweeps (sonst das Arbeitsverzeichnis)"))
        ->type_name(Tr("VERZEICHNIS"))
        ->check(NON_EMPTY);
    command->add_flag("--replace", options->m_bReplace,
                      Tr("Ergebnisse anderer Eingaben oder Abschnitte im Verzeichnis ersetzen, "
                         "statt abzubrechen"));
    command->callback([&action, options] { action = [options] { return RunMerge(*options); }; });
}
