// zorbel-cli evolve TRAIL.trl [...]: one whole experiment, as showing the
// Evolution page and pressing "Start" runs it, until the experiment is over.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <unistd.h>

#include "cli/Commands.h"
#include "cli/Output.h"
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
#include "evolution/StatisticsSummary.h"
#include "model/Globals.h"
#include "platform/Interrupt.h"
#include "platform/NumberConversion.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {
const char* const USAGE =
    "Aufruf: zorbel-cli evolve PARCOURS.trl [--params DATEI.par] [--genome DATEI.gen]\n"
    "        [--docu VERZEICHNIS] [--mark-rule-usage] [--trace DATEI.csv]\n"
    "        [--final-genome DATEI.gen] [--threads N] [--quiet]\n"
    "Rückgabewert: 0 erfolgreich, 1 eine Eingabe nicht lesbar oder eine Ausgabe nicht\n"
    "        geschrieben, 2 falscher Aufruf, 130 unterbrochen (SIGINT, SIGTERM)\n";
constexpr int MAX_THREADS = 256;

struct COptions {
    std::string m_Trail;
    std::optional<std::string> m_Params;
    std::optional<std::string> m_Genome;
    std::optional<std::string> m_Docu;
    std::optional<std::string> m_Trace;
    std::optional<std::string> m_FinalGenome;
    bool m_bMarkRuleUsage = false;
    bool m_bQuiet = false;
    int m_nThreads = CEvol::DefaultThreadCount();
};

bool ParseOptions(const std::vector<std::string>& args, COptions& options) {
    bool haveTrail = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::optional<std::string>& target) {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return false;
            target = args[++i];
            return true;
        };
        if (arg == "--params") {
            if (!value(options.m_Params))
                return false;
        } else if (arg == "--genome") {
            if (!value(options.m_Genome))
                return false;
        } else if (arg == "--docu") {
            if (!value(options.m_Docu))
                return false;
        } else if (arg == "--trace") {
            if (!value(options.m_Trace))
                return false;
        } else if (arg == "--final-genome") {
            if (!value(options.m_FinalGenome))
                return false;
        } else if (arg == "--threads") {
            std::optional<std::string> text;
            std::int32_t threads = 0;
            if (!value(text) || !StrToInt32(*text, threads) || threads < 1 || threads > MAX_THREADS)
                return false;
            options.m_nThreads = threads;
        } else if (arg == "--mark-rule-usage") {
            options.m_bMarkRuleUsage = true;
        } else if (arg == "--quiet") {
            options.m_bQuiet = true;
        } else if (arg.starts_with("--") || haveTrail) {
            return false;
        } else {
            options.m_Trail = arg;
            haveTrail = true;
        }
    }
    return haveTrail;
}

// Reads a whole input file with the program's reader; false after saying why.
template <class Document, class Parse>
bool ReadInput(const std::string& path, Parse parse, Document& document) {
    std::string bytes;
    CReadError error;
    if (!ReadWholeFile(path, bytes))
        error = CReadError{0, "Datei kann nicht geöffnet werden"};
    else if (parse(std::string_view(bytes), document, error))
        return true;
    std::cerr << RejectionLine(path, error.Describe()) << '\n';
    return false;
}

bool LoadInputs(const COptions& options) {
    CTrailDocument trail;
    if (!ReadInput(options.m_Trail, ParseTrailFile, trail))
        return false;
    g_Trail.TakeDocument(trail);
    if (options.m_Genome) {
        CGenDocument genome;
        if (!ReadInput(*options.m_Genome, ParseGenFile, genome))
            return false;
        g_Gen.TakeDocument(genome);
    }
    if (options.m_Params) {
        CParameterValues values;
        if (!ReadInput(*options.m_Params, ParseParameterFile, values))
            return false;
        static_cast<CParameterValues&>(g_Param) = values;
        // As the Parameter page does when first shown.
        ApplyNumberOfStates(g_Param);
    }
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
    explicit CProgress(bool enabled) : m_bEnabled(enabled && isatty(STDERR_FILENO)) {}
    void Show(int run, int generation, int fitness) {
        if (!m_bEnabled)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now - m_Last < std::chrono::milliseconds(100))
            return;
        m_Last = now;
        std::cerr << "\rLauf " << run << '/' << g_Param.numberEvolRuns << "  Generation "
                  << generation << '/' << g_Param.maxNumberGenerations << "  Fitness " << fitness
                  << '/' << g_Trail.GetStageCount() << "   " << std::flush;
        m_bShown = true;
    }
    void Clear() {
        if (m_bShown)
            std::cerr << "\r\033[K" << std::flush;
        m_bShown = false;
    }

private:
    bool m_bEnabled;
    bool m_bShown = false;
    std::chrono::steady_clock::time_point m_Last{};
};
} // namespace

int RunEvolve(const std::vector<std::string>& args) {
    COptions options;
    if (!ParseOptions(args, options)) {
        std::cerr << USAGE;
        return 2;
    }
    ResetGlobals();
    if (!LoadInputs(options))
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
    std::vector<int> generations;
    int successes = 0;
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
        generations.push_back(generation);
        runs.RunEnded(generation, fitness >= g_Trail.GetStageCount());
        if (fitness >= g_Trail.GetStageCount())
            ++successes;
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

    if (options.m_FinalGenome) {
        if (const CSaveResult saved =
                SaveFileReplacing(*options.m_FinalGenome, FormatGenFile(g_Gen.ToDocument()));
            !saved) {
            ReportUnwritten(*options.m_FinalGenome, saved);
            unwritten = true;
        }
    }

    std::cout << "Erfolgreiche Läufe: " << successes << " von " << generations.size()
              << "\nGenerationen je Lauf:";
    for (int g : generations)
        std::cout << ' ' << g;
    std::cout << '\n';
    for (const std::string& line : StatisticsSummaryLines(ComputeStatistics(runs.Table())))
        std::cout << line << '\n';
    if (!out.Report())
        unwritten = true;
    return unwritten ? 1 : 0;
}
