// zorbel-cli sweep TRAIL.trl --seeds A-B [...]: one experiment per seed on
// several worker processes, then the figures over all of them.
#include <filesystem>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/SweepInputs.h"
#include "cli/SweepLayout.h"
#include "cli/SweepOutputs.h"
#include "cli/SweepProcesses.h"
#include "cli/SweepProgress.h"
#include "platform/TextFile.h"

namespace fs = std::filesystem;

namespace {
// What zorbel-cli sweep was asked for.
struct CSweepOptions {
    std::string m_Trail;
    std::optional<std::string> m_Params;
    CSeedRange m_Seeds;
    int m_nJobs = 1;
    CShard m_Shard;
    std::string m_Out = ".";
};

constexpr int MAX_JOBS = 256;

// A seed's result if it is complete and comes from these inputs.
std::optional<CSeedResult> ReadSeedResult(const std::string& out, const CSweepInputs& inputs,
                                          std::int32_t seed) {
    std::string bytes;
    if (!ReadWholeFile(SeedResultPath(out, seed), bytes))
        return std::nullopt;
    const nlohmann::json result = nlohmann::json::parse(bytes, nullptr, false);
    if (result.is_discarded() || !ResultOfInputs(result, inputs, seed))
        return std::nullopt;
    return SeedResultFromJson(result);
}

std::vector<std::string> WorkerCommand(const CSweepOptions& options, std::int32_t seed,
                                       int threads) {
    std::vector<std::string> command{"evolve", options.m_Trail};
    if (options.m_Params)
        command.insert(command.end(), {"--params", *options.m_Params});
    command.insert(command.end(),
                   {"--seed", std::to_string(seed), "--docu", SeedDirectory(options.m_Out, seed),
                    "--json", SeedResultPath(options.m_Out, seed), "--quiet", "--threads",
                    std::to_string(threads)});
    return command;
}

// Runs the seeds without a result: 0, or 1 after naming the seeds that
// failed, or 130 when interrupted.
int RunSeeds(const CSweepOptions& options, const std::vector<std::int32_t>& seeds, std::size_t done,
             std::size_t all) {
    // The cores are shared out among the workers; the results do not depend on it.
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const int threads = std::max(1, cores / options.m_nJobs);
    std::vector<std::vector<std::string>> commands;
    for (std::int32_t seed : seeds) {
        // What an interrupted worker left is not part of any experiment.
        std::error_code ignored;
        fs::remove_all(SeedDirectory(options.m_Out, seed), ignored);
        commands.push_back(WorkerCommand(options, seed, threads));
    }
    CSweepProgress progress(done, all);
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
    for (std::size_t i = 0; i < seeds.size(); ++i)
        if (statuses[i] != 0) {
            std::cerr << "zorbel-cli: Saat " << seeds[i] << ": das Experiment endete mit Status "
                      << statuses[i] << ".\n";
            status = 1;
        }
    return status;
}

// One experiment per seed of the shard's slice, as evolve --seed runs it,
// then the summary of them all.
int RunSweep(const CSweepOptions& options) {
    const std::optional<CSweepInputs> inputs =
        ReadSweepInputs(options.m_Trail, options.m_Params, options.m_Seeds, ZORBEL_VERSION);
    if (!inputs)
        return 1;
    if (!MakeOutputDirectory(options.m_Out))
        return 1;
    const CSlice slice = ShardSlice(options.m_Seeds.Count(), options.m_Shard);
    std::vector<std::int32_t> missing;
    for (std::size_t i = slice.m_nBegin; i < slice.m_nEnd; ++i) {
        const std::int32_t seed = options.m_Seeds.m_nFirst + static_cast<std::int32_t>(i);
        if (!ReadSeedResult(options.m_Out, *inputs, seed))
            missing.push_back(seed);
    }
    const std::size_t all = slice.m_nEnd - slice.m_nBegin;
    if (!missing.empty())
        if (const int status = RunSeeds(options, missing, all - missing.size(), all); status != 0)
            return status;
    CSweepSummary summary{*inputs, options.m_Shard, {}};
    for (std::size_t i = slice.m_nBegin; i < slice.m_nEnd; ++i) {
        const std::int32_t seed = options.m_Seeds.m_nFirst + static_cast<std::int32_t>(i);
        std::optional<CSeedResult> result = ReadSeedResult(options.m_Out, *inputs, seed);
        if (!result) {
            std::cerr << RejectionLine(SeedResultPath(options.m_Out, seed),
                                       "kein vollständiges Ergebnis dieser Eingaben.")
                      << '\n';
            return 1;
        }
        summary.m_Seeds.push_back(std::move(*result));
    }
    return WriteSweepOutputs(options.m_Out, summary) ? 0 : 1;
}

// A validator from one of the readers of SeedRange.h.
template <class Parse> CLI::Validator Readable(Parse parse, const std::string& expected) {
    return CLI::Validator(
        [parse, expected](const std::string& text) -> std::string {
            return parse(text) ? "" : "„" + text + "“ ist nicht " + expected;
        },
        "");
}
} // namespace

void AddSweepCommand(CLI::App& program, CCommandAction& action) {
    CLI::App* command = program.add_subcommand(
        "sweep", "Ein Experiment je Saat auf mehreren Prozessen, dann die Kennzahlen über alle");
    auto options = std::make_shared<CSweepOptions>();
    options->m_nJobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    command->add_option("PARCOURS.trl", options->m_Trail, "Der Parcours der Ameise")
        ->type_name("")
        ->required()
        ->check(NON_EMPTY);
    command
        ->add_option_function<std::string>(
            "--params", [options](const std::string& path) { options->m_Params = path; },
            "Die Parameter aus dieser Datei statt der Standardparameter; ihre Saat gilt nicht")
        ->type_name("DATEI.par")
        ->check(NON_EMPTY);
    command
        ->add_option_function<std::string>(
            "--seeds",
            [options](const std::string& text) { options->m_Seeds = *ParseSeedRange(text); },
            "Die Saaten A bis B, je ein Experiment")
        ->type_name("A-B")
        ->required()
        ->check(Readable(ParseSeedRange, "von der Form A-B mit 0 <= A <= B <= 9999"));
    command->add_option("--jobs", options->m_nJobs, "Experimente zugleich (sonst einer je Kern)")
        ->type_name("N")
        ->transform(DecimalIn(1, MAX_JOBS));
    command
        ->add_option_function<std::string>(
            "--shard", [options](const std::string& text) { options->m_Shard = *ParseShard(text); },
            "Nur den K-ten von M zusammenhängenden Abschnitten der Saaten")
        ->type_name("K/M")
        ->check(Readable(ParseShard, "von der Form K/M mit 1 <= K <= M"));
    command
        ->add_option("--out", options->m_Out,
                     "Verzeichnis der Ergebnisse (sonst das Arbeitsverzeichnis)")
        ->type_name("VERZEICHNIS")
        ->check(NON_EMPTY);
    command->callback([&action, options] { action = [options] { return RunSweep(*options); }; });
}
