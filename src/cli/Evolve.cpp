// zorbel-cli evolve TRAIL.trl [...]: one whole experiment, the one the
// Evolution page runs after "Start" with the same files, until it is over.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include <CLI/CLI.hpp>

#include "cli/Checkpoint.h"
#include "cli/Commands.h"
#include "cli/EvolveOptions.h"
#include "cli/Output.h"
#include "cli/StatusLine.h"
#include "cli/Trace.h"
#include "core/GenFile.h"
#include "core/TrailFile.h"
#include "evolution/Documentation.h"
#include "evolution/Experiment.h"
#include "evolution/ParameterFile.h"
#include "evolution/PopulationFile.h"
#include "lab/figures/ExperimentRecorder.h"
#include "lab/figures/StatisticsSummary.h"
#include "lab/study/StatisticsJson.h"
#include "platform/Interrupt.h"
#include "platform/Paths.h"
#include "platform/Translation.h"

namespace {
// The experiment the files describe; the trail's bytes and the genome's file
// (GenomeJson) are kept for the JSON result.
std::optional<CExperimentSetup> LoadInputs(const CEvolveOptions& options, std::string& trailBytes,
                                           nlohmann::json& genomeFile,
                                           nlohmann::json& populationFile) {
    CFileRead<CTrailDocument> trail =
        ReadInput<CTrailDocument>(options.m_Trail, ParseTrailFile, MAX_TRAIL_FILE_BYTES);
    if (!trail.m_Document)
        return std::nullopt;
    trailBytes = std::move(trail.m_Bytes);
    CGenDocument genome;
    if (options.m_Genome) {
        const CFileRead<CGenDocument> read =
            ReadInput<CGenDocument>(*options.m_Genome, ParseGenFile, MAX_GEN_FILE_BYTES);
        if (!read.m_Document)
            return std::nullopt;
        genome = *read.m_Document;
        genomeFile = GenomeJson(*options.m_Genome, read.m_Bytes);
    }
    CParameterValues values;
    if (options.m_Params) {
        const CFileRead<CParameterValues> read = ReadInput<CParameterValues>(
            *options.m_Params, ParseParameterFile, MAX_PARAMETER_FILE_BYTES);
        if (!read.m_Document)
            return std::nullopt;
        values = *read.m_Document;
    }
    if (options.m_Seed)
        values.randomSeed = *options.m_Seed;
    // As the Parameter page does when first shown.
    CExperimentSetup setup =
        FileExperimentSetup(*trail.m_Document, genome, values, options.m_Params.has_value());
    if (options.m_StartPopulation) {
        const CFileRead<CPopulationState> read = ReadInput<CPopulationState>(
            *options.m_StartPopulation, ParsePopulationFile, MAX_POPULATION_FILE_BYTES);
        if (!read.m_Document)
            return std::nullopt;
        StartFromPopulation(setup, *read.m_Document);
        populationFile = GenomeJson(*options.m_StartPopulation, read.m_Bytes);
    }
    if (const std::string why = CEvol::RejectParameters(setup.m_Values, setup.m_nStates);
        !why.empty()) {
        std::cerr << RejectionLine(options.m_Params.value_or(options.m_Trail), why) << '\n';
        return std::nullopt;
    }
    if (options.m_Genome && (values.startGenome != START_CURRENT || options.m_StartPopulation))
        std::cerr << RejectionLine(*options.m_Genome,
                                   Tr("nicht als Startgenom verwendet, denn das Startgenom der "
                                      "Parameter ist „Zufallswahl“."))
                  << '\n';
    return setup;
}

// "Lauf 2/5  Generation 37/200  Fitness 5/12" on one terminal line, a few times a second.
class CProgress {
public:
    CProgress(bool enabled, const CEvol& evol)
        : m_Line(enabled, std::chrono::milliseconds(100)), m_Evol(evol) {}
    void Show(int run, int generation, int fitness) {
        if (m_Line.Due())
            m_Line.Show(Tr("Lauf ") + std::to_string(run) + '/' +
                        std::to_string(m_Evol.Values().numberEvolRuns) + Tr("  Generation ") +
                        std::to_string(generation) + '/' +
                        std::to_string(m_Evol.Values().maxNumberGenerations) + Tr("  Fitness ") +
                        std::to_string(fitness) + '/' + std::to_string(m_Evol.StageCount()));
    }
    void Clear() { m_Line.Clear(); }

private:
    CStatusLine m_Line;
    const CEvol& m_Evol;
};

int RunEvolve(const CEvolveOptions& options) {
    std::string trailBytes;
    nlohmann::json genomeFile;
    nlohmann::json populationFile;
    std::optional<CExperimentSetup> setup =
        LoadInputs(options, trailBytes, genomeFile, populationFile);
    if (!setup)
        return 1;
    setup->m_DocuDir = WorkingDirectoryPrefix();
    if (options.m_Docu) {
        // A directory that cannot be made shows as the files that cannot be written.
        std::error_code ignored;
        std::filesystem::create_directories(*options.m_Docu, ignored);
        setup->m_DocuDir = DocuDirPrefix(*options.m_Docu);
    }
    setup->m_bMarkRuleUsage = options.m_bMarkRuleUsage;
    const CParameterValues& values = setup->m_Values;
    std::optional<CPopulationState> resumed;
    if (options.m_Resume && !(resumed = ReadResumedState(options, *setup)))
        return 1;
    CExperiment experiment(*setup);
    experiment.Evol().SetThreadCount(options.m_nThreads);

    CTrace trace;
    if (options.m_Trace && resumed) {
        if (!ContinueTrace(*options.m_Trace, *resumed, trace))
            return 1;
    } else if (options.m_Trace) {
        if (const CSaveResult created = trace.Create(*options.m_Trace); !created) {
            ReportUnwritten(*options.m_Trace, created);
            return 1;
        }
    }
    if (options.m_StartPopulation && !options.m_bQuiet)
        std::cout << Tr("Startpopulation: ") << *options.m_StartPopulation << " ("
                  << values.populationSize << Tr(" Individuen, ") << setup->m_nStates
                  << Tr(" Zustände)") << '\n';

    CProgress progress(!options.m_bQuiet, experiment.Evol());
    bool unwritten = false;
    CStandardOutput out;
    const CExperimentRecorder runs(experiment);
    CExperimentObserver observer;
    observer.m_OnGeneration = [&](int run, int generation, int fitness) {
        trace.Add(run, generation, fitness);
        progress.Show(run, generation, fitness);
    };
    observer.m_OnRunEnd = [&](int run, int generation, int fitness) {
        trace.Flush();
        if (!options.m_bQuiet) {
            progress.Clear();
            std::cout << StatisticsLine(run, generation, fitness, Tr) << '\n';
            out.Flush();
        }
    };
    observer.m_OnDocuFailures = [&](const std::vector<CDocuFailure>& failed) {
        progress.Clear();
        for (const CDocuFailure& failure : failed)
            ReportUnwritten(failure.m_Path, failure.m_Result);
        unwritten = true;
    };
    experiment.AddObserver(observer);
    CCheckpoint checkpoint(options.m_Checkpoint, options.m_nCheckpointEvery);
    {
        // Between two generations everything written so far is whole.
        const CInterruptCatcher interrupt;
        if (resumed)
            experiment.Resume(*resumed);
        else
            experiment.Begin();
        while (!experiment.IsOver()) {
            if (interrupt.Requested()) {
                checkpoint.Write(experiment, trace);
                break;
            }
            checkpoint.AfterStep(experiment, experiment.Step(), trace);
        }
    }
    progress.Clear();
    trace.Flush();
    const bool interrupted = !experiment.IsOver();
    experiment.End();
    if (!checkpoint.Finish())
        unwritten = true;
    if (options.m_Trace && !trace.Result()) {
        ReportUnwritten(*options.m_Trace, trace.Result());
        unwritten = true;
    }
    if (interrupted) {
        std::cerr << Tr("zorbel-cli: unterbrochen nach Lauf ") << experiment.Run()
                  << Tr(", Generation ") << experiment.Generation() << ".\n";
        out.Report();
        return 130;
    }

    const CEvol& evol = experiment.Evol();
    if (options.m_FinalGenome &&
        !SaveReported(*options.m_FinalGenome,
                      FormatPackedGenome(evol.Best().Genome(), evol.States(), true)))
        unwritten = true;
    const CRunTable& table = runs.Table();
    if (options.m_Json &&
        !SaveReported(*options.m_Json,
                      ExperimentResultText(table, values, options.m_Trail, trailBytes, genomeFile,
                                           populationFile)))
        unwritten = true;

    std::cout << ExperimentFiguresText(table, ComputeStatistics(table));
    if (!out.Report())
        unwritten = true;
    return unwritten ? 1 : 0;
}

} // namespace

void AddEvolveCommand(CLI::App& program, CCommandAction& action) {
    CLI::App* command = program.add_subcommand(
        "evolve", Tr("Ein ganzes Evolutionsexperiment, wie „Start“ auf der Seite Evolution"));
    auto options = std::make_shared<CEvolveOptions>();
    AddEvolveOptions(*command, *options);
    command->callback([&action, options] { action = [options] { return RunEvolve(*options); }; });
}
