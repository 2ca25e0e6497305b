#pragma once
#include <cstdint>
#include <vector>

// One run of an experiment: all that figures over one or several
// experiments need, so that experiments merge by joining their records.
struct CRunRecord {
    // As "statistics.txt" counts them: a run solved in its first generation has 1.
    std::int32_t m_nGenerations = 0;
    bool m_bSucceeded = false;
    // The generator's state when the run began.
    std::uint32_t m_StartState = 0;
    // Draws of its experiment, from the seeding, before the run began.
    std::uint64_t m_nDrawsBefore = 0;

    bool operator==(const CRunRecord&) const = default;
};

// The runs of one experiment, or of several with one population size.
struct CRunTable {
    std::int32_t m_nPopulationSize = 0;
    std::int32_t m_nMaxGenerations = 0;
    std::vector<CRunRecord> m_Runs;

    bool operator==(const CRunTable&) const = default;
};

// Adds the runs of a table of the same parameters but the seed to the joined table.
void AppendRuns(CRunTable& joined, const CRunTable& table);

// Builds the table of an experiment from its run starts and ends as they
// are reported, in order.
class CRunRecorder {
public:
    CRunRecorder(std::uint32_t seed, std::int32_t populationSize, std::int32_t maxGenerations);

    // A run needs fewer than 2^32 draws, or its own draws could not be counted.
    void RunStarted(std::uint32_t state);
    void RunEnded(std::int32_t generations, bool succeeded);

    const CRunTable& Table() const { return m_Table; }

private:
    CRunTable m_Table;
    std::uint32_t m_LastState;
    std::uint64_t m_nDraws = 0;
};
