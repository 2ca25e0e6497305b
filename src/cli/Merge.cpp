// zorbel-cli merge DIR...: the shards of a sweep or a study joined into the whole.
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>

#include <CLI/CLI.hpp>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/SeedList.h"
#include "cli/SweepLayout.h"
#include "cli/SweepOutputs.h"
#include "lab/StudyJson.h"
#include "platform/TextFile.h"

namespace fs = std::filesystem;

namespace {
// What zorbel-cli merge was asked for.
struct CMergeOptions {
    std::vector<std::string> m_Shards;
    std::string m_Out = ".";
};

// A sweep of seeds alone is read as a study that varies nothing.
struct CShardSummary {
    std::string m_Directory;
    CStudySummary m_Summary;
};

std::optional<CShardSummary> ReadShard(const std::string& directory) {
    CFileRead<CStudySummary> read = ReadInput<CStudySummary>(
        (fs::path(directory) / "summary.json").string(),
        [](std::string_view bytes, CStudySummary& summary, CReadError& error) {
            const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
            std::optional<CStudySummary> read;
            if (!json.is_discarded() && json.is_object()) {
                if (json.contains("vary"))
                    read = StudySummaryFromJson(json);
                else if (std::optional<CSweepSummary> sweep = SummaryFromJson(json))
                    read = StudyOfSweep(*sweep);
            }
            if (!read)
                error = CReadError{0, "keine Zusammenfassung eines Sweeps"};
            else
                summary = std::move(*read);
            return read.has_value();
        });
    if (!read.m_Document)
        return std::nullopt;
    return CShardSummary{directory, std::move(*read.m_Document)};
}

bool Copy(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::remove_all(to, error);
    fs::create_directories(to.parent_path(), error);
    fs::copy(from, to, fs::copy_options::recursive, error);
    if (!error)
        return true;
    ReportRejected({to.string(), error.message() + "."});
    return false;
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
        if (!name.empty() && fs::is_regular_file(parameters, error) &&
            !Copy(parameters, SettingParametersPath(to)))
            return false;
        const std::string seed = SeedDirectory(from, result.m_Seed.m_nSeed);
        if (fs::is_directory(seed, error) && !Copy(seed, SeedDirectory(to, result.m_Seed.m_nSeed)))
            return false;
    }
    return true;
}

// Names the missing, doubled and outlying seeds of one setting on standard
// error ("mutation=2: fehlende Saaten: 3, 5–6"); false where there are any.
bool ReportSeeds(const std::string& name, const CSeedRange& range,
                 const std::vector<std::int32_t>& found) {
    std::vector<std::int32_t> missing;
    std::vector<std::int32_t> doubled;
    std::vector<std::int32_t> outside;
    std::map<std::int32_t, int> count;
    for (std::int32_t seed : found)
        if (seed < range.m_nFirst || seed > range.m_nLast)
            outside.push_back(seed);
        else if (++count[seed] == 2)
            doubled.push_back(seed);
    for (std::int32_t seed = range.m_nFirst; seed <= range.m_nLast; ++seed)
        if (!count.contains(seed))
            missing.push_back(seed);
    const std::pair<const char*, std::vector<std::int32_t>*> faults[] = {
        {"fehlende Saaten: ", &missing},
        {"doppelte Saaten: ", &doubled},
        {"Saaten außerhalb des Bereichs: ", &outside}};
    bool whole = true;
    for (const auto& [what, list] : faults) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
        if (!list->empty())
            std::cerr << "zorbel-cli: " << (name.empty() ? "" : name + ": ") << what
                      << SeedList(*list) << '\n';
        whole = whole && list->empty();
    }
    return whole;
}

// Joins the shards into what the unsharded sweep prints and writes; 1 after
// naming missing or doubled seeds, or shards of other inputs.
int RunMerge(const CMergeOptions& options) {
    std::vector<CShardSummary> shards;
    for (const std::string& directory : options.m_Shards) {
        std::optional<CShardSummary> shard = ReadShard(directory);
        if (!shard)
            return 1;
        if (!shards.empty() && !(shard->m_Summary.m_Inputs == shards.front().m_Summary.m_Inputs)) {
            ReportRejected({directory, "ein Sweep mit anderen Eingaben als " +
                                           shards.front().m_Directory + "."});
            return 1;
        }
        shards.push_back(std::move(*shard));
    }
    const CStudyInputs& inputs = shards.front().m_Summary.m_Inputs;
    std::vector<std::string> names;
    for (const CSetting& setting : StudySettings(inputs.m_Varied))
        names.push_back(SettingName(inputs.m_Varied, setting));
    // Each setting's seeds in order, the first of a doubled one kept.
    std::vector<std::map<std::int32_t, const CSeedResult*>> seeds(names.size());
    std::vector<std::vector<std::int32_t>> found(names.size());
    for (const CShardSummary& shard : shards)
        for (const CStudyResult& result : shard.m_Summary.m_Results) {
            found[result.m_nSetting].push_back(result.m_Seed.m_nSeed);
            seeds[result.m_nSetting].emplace(result.m_Seed.m_nSeed, &result.m_Seed);
        }
    bool whole = true;
    for (std::size_t k = 0; k < names.size(); ++k)
        whole = ReportSeeds(names[k], inputs.m_Sweep.m_Seeds, found[k]) && whole;
    if (!whole)
        return 1;

    if (!MakeOutputDirectory(options.m_Out))
        return 1;
    for (const CShardSummary& shard : shards)
        if (!CopySeeds(shard, names, options.m_Out))
            return 1;
    CStudySummary summary{inputs, CShard{}, {}};
    for (std::size_t k = 0; k < names.size(); ++k)
        for (const auto& [number, seed] : seeds[k])
            summary.m_Results.push_back({k, *seed});
    return WriteStudyOutputs(options.m_Out, summary) ? 0 : 1;
}
} // namespace

void AddMergeCommand(CLI::App& program, CCommandAction& action) {
    CLI::App* command = program.add_subcommand(
        "merge",
        "Die Abschnitte (--shard) eines Sweeps oder einer Studie zum Ganzen zusammenführen");
    auto options = std::make_shared<CMergeOptions>();
    command->add_option("VERZEICHNIS", options->m_Shards, "Die Verzeichnisse der Abschnitte")
        ->type_name("")
        ->required()
        ->check(NON_EMPTY);
    command
        ->add_option("--out", options->m_Out,
                     "Verzeichnis des ganzen Sweeps (sonst das Arbeitsverzeichnis)")
        ->type_name("VERZEICHNIS")
        ->check(NON_EMPTY);
    command->callback([&action, options] { action = [options] { return RunMerge(*options); }; });
}
