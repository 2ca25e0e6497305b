#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Gen.h"
#include "core/Trail.h"
#include "evolution/Parameter.h"

// Everything an experiment is made from, copied in: nothing it runs on is
// shared with another experiment or with the window.
struct CExperimentSetup {
    CParameterValues m_Values;
    // The start genome, packed; its states are the ones that run, whatever
    // the values say.
    std::int32_t m_nStates = 4;
    std::array<std::uint8_t, MAX_STATES * ANT_VIEWS> m_StartRules{};
    CTrailDocument m_Trail;
    // Prefix of the documentation files' names, with its trailing separator.
    std::string m_DocuDir;
    bool m_bMarkRuleUsage = false;
};

// The packed rules of a genome, as an experiment starts from them.
void PackStartGenome(const CGen& genome, CExperimentSetup& setup);
void PackStartGenome(const CGenDocument& genome, CExperimentSetup& setup);

// An experiment from the contents of files: the genome is a fresh one
// without a genome file, and takes the values' number of states as the
// Parameter page gives it when the values come from a parameter file.
CExperimentSetup FileExperimentSetup(const CTrailDocument& trail, const CGenDocument& genome,
                                     const CParameterValues& values, bool valuesFromFile);
