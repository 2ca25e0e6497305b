#include "lab/figures/RunTable.h"

#include "platform/Random.h"

// Seeding sets the state to the seed before its first draw.
CRunRecorder::CRunRecorder(std::uint32_t seed, std::int32_t populationSize,
                           std::int32_t maxGenerations)
    : m_Table{populationSize, maxGenerations, {}}, m_LastState(seed) {}

void CRunRecorder::RunStarted(std::uint32_t state) {
    m_nDraws += CRandom::DrawsBetween(m_LastState, state);
    m_LastState = state;
    m_Table.m_Runs.push_back(CRunRecord{0, false, state, m_nDraws});
}

void CRunRecorder::RunEnded(std::int32_t generations, bool succeeded) {
    if (m_Table.m_Runs.empty())
        return;
    m_Table.m_Runs.back().m_nGenerations = generations;
    m_Table.m_Runs.back().m_bSucceeded = succeeded;
}

void AppendRuns(CRunTable& joined, const CRunTable& table) {
    // The seeds of one sweep share these, as they share every parameter but the seed.
    joined.m_nPopulationSize = table.m_nPopulationSize;
    joined.m_nMaxGenerations = table.m_nMaxGenerations;
    joined.m_Runs.insert(joined.m_Runs.end(), table.m_Runs.begin(), table.m_Runs.end());
}
