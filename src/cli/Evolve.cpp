// zorbel-cli evolve TRAIL.trl [...]: one whole experiment, as showing the
// Evolution page and pressing "Start" runs it, until the experiment is over.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include <CLI/CLI.hpp>

#include "cli/Commands.h"
#include "cli/EvolveOptions.h"
#include "cli/Output.h"
#include "cli/StatusLine.h"
#include "cli/Trace.h"
#include "core/Ant.h"
#include "core/Gen.h"
#include "core/GenFile.h"
#include "core/Trail.h"
#include "core/TrailFile.h"
#include "evolution/Documentation.h"
#include "evolution/Evol.h"
#include "evolution/EvolTab.h"
#include "evolution/Parameter.h"
#include "evolution/ParameterFile.h"
#include "lab/StatisticsJson.h"
#include "lab/StatisticsSummary.h"
#include "model/Globals.h"
#include "platform/Interrupt.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {
// The trail's bytes are kept for the JSON result.
bool LoadInputs(const CEvolveOptions& options, std::string& trailBytes) {
    CFileRead<CTrailDocument> trail = ReadInput<CTrailDocument>(options.m_Trail, ParseTrailFile);
    if (!trail.m_Document)
        return false;
    g_Trail.TakeDocument(*trail.m_Document);
    trailBytes = std::move(trail.m_Bytes);
    if (options.m_Genome) {
        const CFileRead<CGenDocument> genome =
            ReadInput<CGenDocument>(*options.m_Genome, ParseGenFile);
        if (!genome.m_Document)
            return false;
        g_Gen.TakeDocument(*genome.m_Document);
    }
    if (options.m_Params) {
        const CFileRead<CParameterValues> values =
            ReadInput<CParameterValues>(*options.m_Params, ParseParameterFile);
        if (!values.m_Document)
            return false;
        static_cast<CParameterValues&>(g_Param) = *values.m_Document;
        // As the Parameter page does when first shown.
        ApplyNumberOfStates(g_Param);
    }
    if (options.m_Seed)
        g_Param.randomSeed = *options.m_Seed;
    if (const std::string why = CEvol::RejectParameters(g_Param, g_Gen.GetNumStates());
        !why.empty()) {
        std::cerr << RejectionLine(options.m_Params.value_or(options.m_Trail), why) << '\n';
        return false;
    }
    if (options.m_Genome && g_Param.startGenome != START_CURRENT)
        std::cerr << RejectionLine(*options.m_Genome,
                                   "nicht als Startgenom verwendet, denn das Startgenom der "
                                   "Parameter ist „Zufallswahl“.")
                  << '\n';
    return true;
}

// "Lauf 2/5  Generation 37/200  Fitness 5/12" on one terminal line, a few times a second.
class CProgress {
public:
    explicit CProgress(bool enabled) : m_Line(enabled, std::chrono::milliseconds(100)) {}
    void Show(int run, int generation, int fitness) {
        if (m_Line.Due())
            m_Line.Show("Lauf " + std::to_string(run) + '/' +
                        std::to_string(g_Param.numberEvolRuns) + "  Generation " +
                        std::to_string(generation) + '/' +
                        std::to_string(g_Param.maxNumberGenerations) + "  Fitness " +
                        std::to_string(fitness) + '/' + std::to_string(g_Trail.GetStageCount()));
    }
    void Clear() { m_Line.Clear(); }

private:
    CStatusLine m_Line;
};

// Saved whole; false after naming the file.
bool Save(const std::string& path, std::string_view bytes) {
    const CSaveResult saved = SaveFileReplacing(path, bytes);
    if (!saved)
        ReportUnwritten(path, saved);
    return static_cast<bool>(saved);
}

int RunEvolve(const CEvolveOptions& options) {
    ResetGlobals();
    std::string trailBytes;
    if (!LoadInputs(options, trailBytes))
        return 1;
    if (options.m_Docu) {
        // A directory that cannot be made shows as the files that cannot be written.
        std::error_code ignored;
        std::filesystem::create_directories(*options.m_Docu, ignored);
        SetDocuDir(*options.m_Docu);
    }
    g_MarkRuleUsage = options.m_bMarkRuleUsage;
    g_Evol.SetThreadCount(options.m_nThreads);

    CTrace trace;
    if (options.m_Trace) {
        if (const CSaveResult created = trace.Create(*options.m_Trace); !created) {
            ReportUnwritten(*options.m_Trace, created);
            return 1;
        }
    }

    CProgress progress(!options.m_bQuiet);
    bool unwritten = false;
    CStandardOutput out;
    CRunRecorder runs(g_Param.randomSeed, g_Param.populationSize, g_Param.maxNumberGenerations);
    CEvolObserver observer;
    observer.m_OnRunStart = [&](int, std::uint32_t state) { runs.RunStarted(state); };
    observer.m_OnGeneration = [&](int run, int generation, int fitness) {
        trace.Add(run, generation, fitness);
        progress.Show(run, generation, fitness);
    };
    observer.m_OnRunEnd = [&](int run, int generation, int fitness) {
        trace.Flush();
        runs.RunEnded(generation, fitness >= g_Trail.GetStageCount());
        if (!options.m_bQuiet) {
            progress.Clear();
            std::cout << StatisticsLine(run, generation, fitness) << '\n';
            out.Flush();
        }
    };
    observer.m_OnDocuFailures = [&](const std::vector<CDocuFailure>& failed) {
        progress.Clear();
        for (const CDocuFailure& failure : failed)
            ReportUnwritten(failure.m_Path, failure.m_Result);
        unwritten = true;
    };
    g_EvolTab.SetObserver(observer);

    // No one sees the population graph here, and nothing else depends on it.
    g_EvolTab.SetPopulationGraphShown(false);
    {
        // Between two generations everything written so far is whole.
        const CInterruptCatcher interrupt;
        g_EvolTab.Show();
        g_EvolTab.Start();
        while (!g_EvolTab.IsOver() && g_EvolTab.IsRunning() && !interrupt.Requested())
            g_EvolTab.Tick();
    }
    progress.Clear();
    trace.Flush();
    const bool interrupted = !g_EvolTab.IsOver();
    const int run = g_EvolTab.m_nCurrentRun;
    const int generation = g_EvolTab.m_nCurrentGeneration;
    g_EvolTab.Leave();
    if (options.m_Trace && !trace.Result()) {
        ReportUnwritten(*options.m_Trace, trace.Result());
        unwritten = true;
    }
    if (interrupted) {
        std::cerr << "zorbel-cli: unterbrochen nach Lauf " << run << ", Generation " << generation
                  << ".\n";
        out.Report();
        return 130;
    }

    if (options.m_FinalGenome && !Save(*options.m_FinalGenome, FormatGenFile(g_Gen.ToDocument())))
        unwritten = true;
    const CRunTable& table = runs.Table();
    if (options.m_Json) {
        // The file name without its directory, so that results made elsewhere merge alike.
        const std::string trailName = std::filesystem::path(options.m_Trail).filename().string();
        // A file name need not be UTF-8; the JSON text must.
        const std::string json =
            ExperimentJson(table, g_Param, TrailJson(trailName, trailBytes))
                .dump(2, ' ', false, nlohmann::json::error_handler_t::replace) +
            '\n';
        if (!Save(*options.m_Json, json))
            unwritten = true;
    }

    const CExperimentStatistics statistics = ComputeStatistics(table);
    std::cout << "Erfolgreiche Läufe: " << statistics.m_nSuccessfulRuns << " von "
              << statistics.m_nRuns << "\nGenerationen je Lauf:";
    for (const CRunRecord& record : table.m_Runs)
        std::cout << ' ' << record.m_nGenerations;
    std::cout << '\n';
    for (const std::string& line : StatisticsSummaryLines(statistics))
        std::cout << line << '\n';
    if (!out.Report())
        unwritten = true;
    return unwritten ? 1 : 0;
}

} // namespace

void AddEvolveCommand(CLI::App& program, CCommandAction& action) {
    CLI::App* command = program.add_subcommand(
        "evolve", "Ein ganzes Evolutionsexperiment, wie „Start“ auf der Seite Evolution");
    auto options = std::make_shared<CEvolveOptions>();
    AddEvolveOptions(*command, *options);
    command->callback([&action, options] { action = [options] { return RunEvolve(*options); }; });
}
