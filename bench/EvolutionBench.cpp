// The fitness walk and whole generations on the long example trail, the fast
// walk beside the literal one, and the parts of a generation on the hard one.
// Ends with "summary" lines per workload.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "Workloads.h"
#include "core/Gen.h"
#include "core/Trail.h"
#include "core/TrailFile.h"
#include "evolution/Evol.h"
#include "evolution/Parameter.h"
#include "platform/DrawAhead.h"
#include "platform/Random.h"

namespace {
// The hard example with every budget 300 times as long: ants that miss a
// stage walk thousands of steps, enough to share out over threads.
const CWorkload LONG_WALKS{"long_walks", 2000, 200, 32};
constexpr int LONG_BUDGETS = 300;
constexpr int LONG_WALK_GENERATIONS = 10;
constexpr int EVOLVED_GENERATIONS = 100;

struct CFigures {
    double m_NsPerStep = 0;
    double m_LiteralNsPerStep = 0;
    double m_GenerationsPerSecond = 0;
    double m_ThreadedNsPerStep = 0;
    int m_Threads = 1;
};
std::map<std::string, CFigures> g_Figures;

// Nanoseconds per generation of each part, and of its draws made from a block.
struct COperatorFigures {
    std::string m_Size;
    double m_Walk = 0, m_Crossover = 0, m_Mutation = 0, m_Reproduction = 0, m_Sort = 0;
    double m_Draws = 0;
    // The ants' steps of a generation, and the share the walk made itself
    // rather than take from records.
    double m_Steps = 0, m_WalkedShare = 0;
};
std::vector<COperatorFigures> g_OperatorFigures;

// The population after a number of generations of an experiment with the
// standard seed, mutation and start genome.
std::unique_ptr<CEvol> Evolve(const CWorkload& workload,
                              const std::string& trailName = "serpentine.trl", int budgetScale = 1,
                              int generations = EVOLVED_GENERATIONS) {
    std::ifstream in(std::string(ZORBEL_EXAMPLES_DIR) + "/" + trailName, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    CTrailDocument trail;
    CReadError error;
    if (!ParseTrailFile(bytes, trail, error)) {
        std::fprintf(stderr, "%s: %s\n", trailName.c_str(), error.Describe().c_str());
        std::exit(1);
    }
    for (CStage& stage : trail.m_Stages)
        stage.m_MaxSteps *= budgetScale;
    CParameterValues values;
    values.populationSize = workload.m_Population;
    values.numberParents = workload.m_Parents;
    values.numberAntStates = workload.m_States;
    auto evol = std::make_unique<CEvol>(FileExperimentSetup(trail, CGenDocument{}, values, true));
    evol->SetThreadCount(1);
    evol->InitPopulation();
    evol->Evaluate();
    for (int g = 0; g < generations; ++g) {
        evol->NextGeneration();
        evol->Evaluate();
    }
    return evol;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Evaluates the evolved population again and again, every walk walked;
// ns per ant step. The threads the last timed walks used.
double TimeWalks(benchmark::State& state, const CWorkload& workload, bool literal, int threads,
                 int* usedThreads = nullptr) {
    const std::unique_ptr<CEvol> evol =
        &workload == &LONG_WALKS ? Evolve(workload, "gaps.trl", LONG_BUDGETS, LONG_WALK_GENERATIONS)
                                 : Evolve(workload);
    evol->UseLiteralWalk(literal);
    evol->UseWalkRecords(false);
    evol->SetThreadCount(threads);
    evol->Evaluate(); // starts the threads and builds the tables
    const std::int64_t before = evol->StepCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(evol->Evaluate());
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    const double steps = static_cast<double>(evol->StepCount() - before);
    state.counters["ns_per_step"] = seconds * 1e9 / steps;
    state.counters["steps_per_s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
    if (usedThreads)
        *usedThreads = evol->WalkThreadCount();
    return seconds * 1e9 / steps;
}

void FastWalk(benchmark::State& state, const CWorkload* workload) {
    g_Figures[workload->m_Name].m_NsPerStep = TimeWalks(state, *workload, false, 1);
}

void LiteralWalk(benchmark::State& state, const CWorkload* workload) {
    g_Figures[workload->m_Name].m_LiteralNsPerStep = TimeWalks(state, *workload, true, 1);
}

void ThreadedWalk(benchmark::State& state, const CWorkload* workload) {
    CFigures& figures = g_Figures[workload->m_Name];
    figures.m_ThreadedNsPerStep =
        TimeWalks(state, *workload, false, CEvol::DefaultThreadCount(), &figures.m_Threads);
}

// Whole generations on one thread: selection, crossover, mutation, walks.
void Generations(benchmark::State& state, const CWorkload* workload) {
    const std::unique_ptr<CEvol> evol = Evolve(workload[0]);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        evol->NextGeneration();
        benchmark::DoNotOptimize(evol->Evaluate());
    }
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    const double rate = static_cast<double>(state.iterations()) / seconds;
    state.counters["generations_per_s"] = rate;
    g_Figures[workload->m_Name].m_GenerationsPerSecond = rate;
}

// Draws from one generator state to another, found by replaying.
std::int64_t DrawsBetween(std::uint32_t from, std::uint32_t to) {
    CRandom replay;
    replay.SetState(from);
    std::int64_t draws = 0;
    for (; replay.GetState() != to; ++draws)
        replay.Draw();
    return draws;
}

// Each part of whole generations on one thread, timed on its own. The
// reproduction is the selection without its sort (the fitnesses put beside
// their places and ranked), that is the copying of the parents; the
// crossover includes choosing each child's pair of parents.
void Operators(benchmark::State& state, const CWorkload* workload) {
    const std::unique_ptr<CEvol> evol = Evolve(*workload, "gaps.trl");
    CRandom& random = evol->Random();
    using Clock = std::chrono::steady_clock;
    Clock::duration walk{}, crossover{}, mutation{}, select{}, sort{};
    std::int64_t draws = 0;
    std::int64_t walked = 0;
    const std::int64_t stepsBefore = evol->StepCount();
    CFitnessRanking ranking(evol->m_pPopulation.size());
    for (auto _ : state) {
        random.Draw(); // the generation's discarded draw
        const auto t0 = Clock::now();
        evol->Select();
        const auto t1 = Clock::now();
        // The selection's sort again, on the same population.
        ranking.Rank(evol->m_pPopulation, static_cast<std::size_t>(workload->m_Parents));
        const auto t2 = Clock::now();
        const std::uint32_t before = random.GetState();
        evol->Reproduce();
        const auto t3 = Clock::now();
        evol->MutatePopulation();
        const auto t4 = Clock::now();
        const std::uint32_t after = random.GetState();
        benchmark::DoNotOptimize(evol->Evaluate());
        const auto t5 = Clock::now();
        select += t1 - t0;
        sort += t2 - t1;
        crossover += t3 - t2;
        mutation += t4 - t3;
        walk += t5 - t4;
        walked += evol->WalkedStepCount();
        state.PauseTiming();
        draws += DrawsBetween(before, after);
        state.ResumeTiming();
    }
    // The same number of draws from the engine's block of draws, the fastest
    // way it has to make them.
    CRandom alone;
    alone.Seed(1);
    int sum = 0;
    const auto start = Clock::now();
    {
        CDrawAhead block(alone);
        for (std::int64_t left = draws; left > 0;) {
            const int count = static_cast<int>(std::min<std::int64_t>(left, CDrawAhead::BLOCK));
            CDrawRun run = block.Take(count);
            for (int k = 0; k < count; ++k)
                sum += run.Draw();
            left -= count;
        }
    }
    benchmark::DoNotOptimize(sum);
    const Clock::duration drawTime = Clock::now() - start;

    const double n = static_cast<double>(state.iterations());
    auto perGeneration = [n](Clock::duration d) { return Seconds(d) * 1e9 / n; };
    COperatorFigures f;
    f.m_Size = std::to_string(workload->m_Population) + "x" + std::to_string(workload->m_States);
    f.m_Walk = perGeneration(walk);
    f.m_Crossover = perGeneration(crossover);
    f.m_Mutation = perGeneration(mutation);
    f.m_Sort = perGeneration(sort);
    f.m_Reproduction = perGeneration(select - sort);
    f.m_Draws = perGeneration(drawTime);
    state.counters["draws_per_generation"] = static_cast<double>(draws) / n;
    const auto steps = static_cast<double>(evol->StepCount() - stepsBefore);
    f.m_Steps = steps / n;
    f.m_WalkedShare = static_cast<double>(walked) / steps;
    state.counters["steps_per_generation"] = f.m_Steps;
    g_OperatorFigures.push_back(f);
}

BENCHMARK_CAPTURE(Operators, standard, &STANDARD)->Iterations(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Operators, pop2000_states32, &LARGE)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FastWalk, standard, &STANDARD)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LiteralWalk, standard, &STANDARD)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Generations, standard, &STANDARD)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FastWalk, pop2000_states32, &LARGE)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LiteralWalk, pop2000_states32, &LARGE)
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ThreadedWalk, pop2000_states32, &LARGE)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FastWalk, long_walks, &LONG_WALKS)->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ThreadedWalk, long_walks, &LONG_WALKS)
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Generations, pop2000_states32, &LARGE)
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
        if (f.m_LiteralNsPerStep > 0)
            std::printf("summary %s ns_per_step=%.3f literal_ns_per_step=%.3f ratio=%.2f "
                        "generations_per_s=%.1f\n",
                        name.c_str(), f.m_NsPerStep, f.m_LiteralNsPerStep,
                        f.m_LiteralNsPerStep / f.m_NsPerStep, f.m_GenerationsPerSecond);
        if (f.m_ThreadedNsPerStep > 0)
            std::printf("threads %s threads=%d ns_per_step=%.3f speedup=%.2f\n", name.c_str(),
                        f.m_Threads, f.m_ThreadedNsPerStep, f.m_NsPerStep / f.m_ThreadedNsPerStep);
    }
    for (const COperatorFigures& f : g_OperatorFigures)
        std::printf("summary operators P=%s walk_ns=%.0f crossover_ns=%.0f mutation_ns=%.0f "
                    "reproduction_ns=%.0f sort_ns=%.0f draws_ns=%.0f ratio=%.2f "
                    "walk_ns_per_step=%.3f walked_share=%.2f\n",
                    f.m_Size.c_str(), f.m_Walk, f.m_Crossover, f.m_Mutation, f.m_Reproduction,
                    f.m_Sort, f.m_Draws, (f.m_Crossover + f.m_Mutation) / f.m_Draws,
                    f.m_Walk / f.m_Steps, f.m_WalkedShare);
    return 0;
}
