// The fitness walk and whole generations on the long example trail, the fast
// walk beside the literal one. Ends with one "summary" line per workload.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "core/Gen.h"
#include "core/Trail.h"
#include "core/TrailFile.h"
#include "evolution/Evol.h"
#include "evolution/EvolTab.h"
#include "evolution/Parameter.h"
#include "model/Globals.h"

namespace {
struct CWorkload {
    const char* m_Name;
    std::int32_t m_Population;
    std::int32_t m_Parents;
    int m_States;
};

const CWorkload kStandard{"standard", 200, 20, 4};
const CWorkload kLarge{"pop2000_states32", 2000, 200, 32};
constexpr int EVOLVED_GENERATIONS = 100;

struct CFigures {
    double m_NsPerStep = 0;
    double m_LiteralNsPerStep = 0;
    double m_GenerationsPerSecond = 0;
    double m_ThreadedNsPerStep = 0;
    int m_Threads = 1;
};
std::map<std::string, CFigures> g_Figures;

// The population after 100 generations of an experiment with the standard
// seed, mutation and start genome.
void Evolve(const CWorkload& workload) {
    ResetGlobals();
    std::ifstream in(std::string(ZORBEL_EXAMPLES_DIR) + "/serpentine.trl", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    CTrailDocument trail;
    CReadError error;
    if (!ParseTrailFile(bytes, trail, error)) {
        std::fprintf(stderr, "serpentine.trl: %s\n", error.Describe().c_str());
        std::exit(1);
    }
    g_Trail.TakeDocument(trail);
    g_Param.populationSize = workload.m_Population;
    g_Param.numberParents = workload.m_Parents;
    g_Param.numberAntStates = workload.m_States;
    ApplyNumberOfStates(g_Param);
    g_Evol.SetThreadCount(1);
    g_Evol.Setup();
    g_Evol.InitPopulation();
    g_Evol.Evaluate();
    for (int g = 0; g < EVOLVED_GENERATIONS; ++g) {
        g_Evol.NextGeneration();
        g_Evol.Evaluate();
    }
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Evaluates the evolved population again and again; ns per ant step.
double TimeWalks(benchmark::State& state, const CWorkload& workload, bool literal, int threads) {
    Evolve(workload);
    g_Evol.UseLiteralWalk(literal);
    g_Evol.SetThreadCount(threads);
    g_Evol.Evaluate(); // starts the threads and builds the tables
    const std::int64_t before = g_Evol.StepCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(g_Evol.Evaluate());
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    const double steps = static_cast<double>(g_Evol.StepCount() - before);
    state.counters["ns_per_step"] = seconds * 1e9 / steps;
    state.counters["steps_per_s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
    return seconds * 1e9 / steps;
}

void FastWalk(benchmark::State& state, const CWorkload* workload) {
    g_Figures[workload->m_Name].m_NsPerStep = TimeWalks(state, *workload, false, 1);
}

void LiteralWalk(benchmark::State& state, const CWorkload* workload) {
    g_Figures[workload->m_Name].m_LiteralNsPerStep = TimeWalks(state, *workload, true, 1);
}

void ThreadedWalk(benchmark::State& state, const CWorkload* workload) {
    const int threads = CEvol::DefaultThreadCount();
    CFigures& figures = g_Figures[workload->m_Name];
    figures.m_Threads = threads;
    figures.m_ThreadedNsPerStep = TimeWalks(state, *workload, false, threads);
}

// Whole generations on one thread: selection, crossover, mutation, walks.
void Generations(benchmark::State& state, const CWorkload* workload) {
    Evolve(workload[0]);
    g_AccelerateEvolution = true;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        g_Evol.NextGeneration();
        benchmark::DoNotOptimize(g_Evol.Evaluate());
    }
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    const double rate = static_cast<double>(state.iterations()) / seconds;
    state.counters["generations_per_s"] = rate;
    g_Figures[workload->m_Name].m_GenerationsPerSecond = rate;
}

BENCHMARK_CAPTURE(FastWalk, standard, &kStandard)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LiteralWalk, standard, &kStandard)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Generations, standard, &kStandard)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FastWalk, pop2000_states32, &kLarge)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LiteralWalk, pop2000_states32, &kLarge)
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ThreadedWalk, pop2000_states32, &kLarge)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Generations, pop2000_states32, &kLarge)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [name, f] : g_Figures) {
        if (f.m_NsPerStep <= 0)
            continue;
        std::printf("summary %s ns_per_step=%.3f literal_ns_per_step=%.3f ratio=%.2f "
                    "generations_per_s=%.1f\n",
                    name.c_str(), f.m_NsPerStep, f.m_LiteralNsPerStep,
                    f.m_LiteralNsPerStep / f.m_NsPerStep, f.m_GenerationsPerSecond);
        if (f.m_ThreadedNsPerStep > 0)
            std::printf("threads %s threads=%d ns_per_step=%.3f speedup=%.2f\n", name.c_str(),
                        f.m_Threads, f.m_ThreadedNsPerStep, f.m_NsPerStep / f.m_ThreadedNsPerStep);
    }
    return 0;
}
