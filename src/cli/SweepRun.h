#pragma once
#include <optional>
#include <string>
#include <vector>

#include "lab/SeedRange.h"
#include "lab/VariedParameter.h"

// What zorbel-cli sweep was asked for.
struct CSweepOptions {
    std::string m_Trail;
    std::optional<std::string> m_Params;
    std::optional<std::string> m_Genome;
    CSeedRange m_Seeds;
    std::vector<CVaried> m_Varied;
    int m_nJobs = 1;
    CShard m_Shard;
    std::string m_Out = ".";
};

// One experiment per setting and seed of the shard's slice, each exactly what
// evolve writes with a parameter file of the setting's values and that seed,
// then the summary of them all: 0, 1 (an input or output failed, or an
// experiment), 2 (a setting refused before anything ran) or 130 (interrupted).
int RunSweep(const CSweepOptions& options);
