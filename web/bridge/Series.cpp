// A series over seeds, the page's sweep: each seed's experiment runs in a
// worker, which hands its run table over; this side joins the tables in the
// order of the seeds and gives the figures over all runs as zorbel-cli sweep
// prints them.
#include <cstdint>
#include <map>
#include <string>

#include "Bridge.h"
#include "evolution/Parameter.h"
#include "lab/figures/RunTable.h"
#include "lab/figures/StatisticsSummary.h"

namespace {
std::map<int, CRunTable> g_SeriesTables;
} // namespace

// The greatest seed a series may take, the seed parameter's own bound.
ZORBEL_EXPORT int MaxSeed() {
    return MAX_SEED;
}

ZORBEL_EXPORT void BeginSeries() {
    g_SeriesTables.clear();
}

ZORBEL_EXPORT void AddSeriesSeed(int seed, int populationSize, int maxGenerations) {
    g_SeriesTables[seed] = CRunTable{populationSize, maxGenerations, {}};
}

// The start state and the draws before come as doubles, which hold them exactly.
ZORBEL_EXPORT void AddSeriesRun(int seed, int generations, int succeeded, double startState,
                                double drawsBefore) {
    g_SeriesTables[seed].m_Runs.push_back({generations, succeeded != 0,
                                           static_cast<std::uint32_t>(startState),
                                           static_cast<std::uint64_t>(drawsBefore)});
}

ZORBEL_EXPORT int SeriesText() {
    CRunTable combined;
    for (const auto& [seed, table] : g_SeriesTables)
        AppendRuns(combined, table);
    return SetResult(AllSeedsText(g_SeriesTables.size(), combined));
}
