// What population files cost an experiment at --checkpoint-every 100: blocks
// of 100 generations on the hard example with and without a file after each,
// written as evolve writes them (frozen by the experiment, formatted and saved
// with its fsync on the writer's thread), for a small and a large population
// on one walk thread. Ends with a "summary" line per workload.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "Workloads.h"
#include "core/TrailFile.h"
#include "evolution/Experiment.h"
#include "evolution/PopulationFile.h"
#include "platform/BackgroundSave.h"
#include "platform/SaveFile.h"
#include "platform/TextFile.h"

namespace {
constexpr int EVERY = 100;

// Seconds per block of EVERY generations, and per population file.
struct CFigures {
    double m_GenerationsSeconds = 0; // the block without a file
    double m_WithSeconds = 0;  // the block and its file, the writer's wait at the end included
    double m_IssueSeconds = 0; // the experiment's part of a file: freezing, handing on
    double m_WriteSeconds = 0; // the writer's part: format and save, fsync included
    std::size_t m_nBytes = 0;
};
std::map<std::string, CFigures> g_Figures;

// An experiment on gaps.trl that does not end within the generations timed.
CExperimentSetup Setup(const CWorkload& workload) {
    std::string bytes;
    ReadWholeFile(std::string(ZORBEL_EXAMPLES_DIR) + "/gaps.trl", MAX_TRAIL_FILE_BYTES, bytes);
    CTrailDocument trail;
    CReadError error;
    ParseTrailFile(bytes, trail, error);
    CGenDocument genome;
    genome.m_NoOfStates = workload.m_States;
    CParameterValues values;
    // Enough for every block: a run that ended would make no more generations.
    values.maxNumberGenerations = 9999;
    values.populationSize = workload.m_Population;
    values.numberParents = workload.m_Parents;
    values.numberAntStates = workload.m_States;
    values.docuLevel = DOCU_NONE;
    return FileExperimentSetup(trail, genome, values, true);
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::string BenchPath() {
    return (std::filesystem::temp_directory_path() / "zorbel-checkpoint-bench.pop").string();
}

// Blocks of EVERY generations, each followed by a population file as
// evolve --checkpoint-every writes it when `save` is there, else by none.
double Blocks(const CWorkload& workload, int blocks, CBackgroundSave* save, CFigures& figures) {
    CExperiment experiment(Setup(workload));
    experiment.Evol().SetThreadCount(1);
    experiment.Begin();
    const auto start = std::chrono::steady_clock::now();
    for (int b = 0; b < blocks; ++b) {
        for (int g = 0; g < EVERY; ++g)
            experiment.Step();
        if (!save)
            continue;
        const auto issued = std::chrono::steady_clock::now();
        auto state = std::make_shared<CPopulationState>(experiment.Freeze());
        save->Save([state, &figures] {
            std::string text = FormatPopulationFile(*state);
            figures.m_nBytes = text.size();
            return text;
        });
        figures.m_IssueSeconds += Seconds(issued);
    }
    if (save)
        benchmark::DoNotOptimize(save->Wait());
    return Seconds(start);
}

void Checkpoint(benchmark::State& state, const CWorkload* workload) {
    CFigures& figures = g_Figures[workload->m_Name];
    const int blocks = static_cast<int>(state.range(0));
    double without = 0, with = 0;
    for (auto _ : state) {
        without += Blocks(*workload, blocks, nullptr, figures);
        CBackgroundSave save(BenchPath());
        with += Blocks(*workload, blocks, &save, figures);
    }
    std::filesystem::remove(BenchPath());
    // One file written whole, format and save, as the writer thread does it.
    CExperiment experiment(Setup(*workload));
    experiment.Begin();
    const auto written = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(
        SaveFileReplacing(BenchPath(), FormatPopulationFile(experiment.Freeze())));
    figures.m_WriteSeconds = Seconds(written);
    std::filesystem::remove(BenchPath());
    const auto n = static_cast<double>(state.iterations()) * blocks;
    figures.m_GenerationsSeconds = without / n;
    figures.m_WithSeconds = with / n;
    figures.m_IssueSeconds /= n;
}

BENCHMARK_CAPTURE(Checkpoint, standard, &STANDARD)
    ->Arg(99)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Checkpoint, pop2000_states32, &LARGE)
    ->Arg(40)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [name, f] : g_Figures)
        std::printf("summary checkpoint %s generations_ms=%.3f with_file_ms=%.3f "
                    "wall_share_percent=%.2f issue_us=%.1f issue_share_percent=%.3f "
                    "write_ms=%.3f bytes=%zu\n",
                    name.c_str(), 1000 * f.m_GenerationsSeconds, 1000 * f.m_WithSeconds,
                    100 * (f.m_WithSeconds - f.m_GenerationsSeconds) / f.m_GenerationsSeconds,
                    1e6 * f.m_IssueSeconds, 100 * f.m_IssueSeconds / f.m_GenerationsSeconds,
                    1000 * f.m_WriteSeconds, f.m_nBytes);
    return 0;
}
