// zorbel-cli merge DIR...: the shards of a sweep joined into the whole sweep.
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>

#include <CLI/CLI.hpp>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/SeedList.h"
#include "cli/SweepLayout.h"
#include "cli/SweepOutputs.h"
#include "platform/TextFile.h"

namespace fs = std::filesystem;

namespace {
// What zorbel-cli merge was asked for.
struct CMergeOptions {
    std::vector<std::string> m_Shards;
    std::string m_Out = ".";
};

struct CShardSummary {
    std::string m_Directory;
    CSweepSummary m_Summary;
};

std::optional<CShardSummary> ReadShard(const std::string& directory) {
    const std::string path = (fs::path(directory) / "summary.json").string();
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        std::cerr << RejectionLine(path, "Datei kann nicht geöffnet werden.") << '\n';
        return std::nullopt;
    }
    const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
    std::optional<CSweepSummary> summary;
    if (!json.is_discarded())
        summary = SummaryFromJson(json);
    if (!summary) {
        std::cerr << RejectionLine(path, "keine Zusammenfassung eines Sweeps.") << '\n';
        return std::nullopt;
    }
    return CShardSummary{directory, std::move(*summary)};
}

// A shard's seed directories, unless the shard is the merge's own directory.
bool CopySeeds(const CShardSummary& shard, const std::string& out) {
    std::error_code error;
    if (fs::equivalent(shard.m_Directory, out, error))
        return true;
    for (const CSeedResult& seed : shard.m_Summary.m_Seeds) {
        const std::string from = SeedDirectory(shard.m_Directory, seed.m_nSeed);
        if (!fs::is_directory(from, error))
            continue;
        const std::string to = SeedDirectory(out, seed.m_nSeed);
        fs::remove_all(to, error);
        fs::copy(from, to, fs::copy_options::recursive, error);
        if (error) {
            std::cerr << RejectionLine(to, error.message() + ".") << '\n';
            return false;
        }
    }
    return true;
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
            std::cerr << RejectionLine(directory, "ein Sweep mit anderen Eingaben als " +
                                                      shards.front().m_Directory + ".")
                      << '\n';
            return 1;
        }
        shards.push_back(std::move(*shard));
    }
    const CSweepInputs& inputs = shards.front().m_Summary.m_Inputs;
    std::map<std::int32_t, const CSeedResult*> seeds;
    std::vector<std::int32_t> doubled;
    std::vector<std::int32_t> outside;
    for (const CShardSummary& shard : shards)
        for (const CSeedResult& seed : shard.m_Summary.m_Seeds) {
            if (seed.m_nSeed < inputs.m_Seeds.m_nFirst || seed.m_nSeed > inputs.m_Seeds.m_nLast)
                outside.push_back(seed.m_nSeed);
            else if (!seeds.emplace(seed.m_nSeed, &seed).second)
                doubled.push_back(seed.m_nSeed);
        }
    std::vector<std::int32_t> missing;
    for (std::int32_t seed = inputs.m_Seeds.m_nFirst; seed <= inputs.m_Seeds.m_nLast; ++seed)
        if (!seeds.contains(seed))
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
            std::cerr << "zorbel-cli: " << what << SeedList(*list) << '\n';
        whole = whole && list->empty();
    }
    if (!whole)
        return 1;

    if (!MakeOutputDirectory(options.m_Out))
        return 1;
    for (const CShardSummary& shard : shards)
        if (!CopySeeds(shard, options.m_Out))
            return 1;
    CSweepSummary summary{inputs, CShard{}, {}};
    for (const auto& [number, seed] : seeds)
        summary.m_Seeds.push_back(*seed);
    return WriteSweepOutputs(options.m_Out, summary) ? 0 : 1;
}
} // namespace

void AddMergeCommand(CLI::App& program, CCommandAction& action) {
    CLI::App* command = program.add_subcommand(
        "merge", "Die Abschnitte (--shard) eines Sweeps zum ganzen Sweep zusammenführen");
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
