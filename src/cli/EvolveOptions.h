#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "evolution/Evol.h"

namespace CLI {
class App;
}

// What zorbel-cli evolve was asked for.
struct CEvolveOptions {
    std::string m_Trail;
    std::optional<std::string> m_Params;
    std::optional<std::string> m_Genome;
    std::optional<std::string> m_Docu;
    std::optional<std::string> m_Trace;
    std::optional<std::string> m_FinalGenome;
    std::optional<std::string> m_Json;
    std::optional<std::string> m_Checkpoint;
    std::optional<std::string> m_Resume;
    std::optional<std::string> m_StartPopulation;
    // 0: at run ends and interruptions only.
    int m_nCheckpointEvery = 0;
    // Replaces the parameter set's seed and nothing else.
    std::optional<std::int32_t> m_Seed;
    bool m_bMarkRuleUsage = false;
    bool m_bQuiet = false;
    int m_nThreads = CEvol::DefaultThreadCount();
};

// The arguments of the evolve command, which fill options while it is parsed.
void AddEvolveOptions(CLI::App& command, CEvolveOptions& options);
