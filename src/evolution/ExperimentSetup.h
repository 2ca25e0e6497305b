#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Gen.h"
#include "core/Trail.h"
#include "evolution/Parameter.h"
#include "evolution/PopulationState.h"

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
    // The genomes every run begins with, one after the other, in place of the
    // start genome's or random ones; empty for none. Sized by the values'
    // population and the start genome's states.
    std::vector<std::uint8_t> m_StartPopulation;
};

// The packed rules of a genome, as an experiment starts from them.
void PackStartGenome(const CGen& genome, CExperimentSetup& setup);
void PackStartGenome(const CGenDocument& genome, CExperimentSetup& setup);

// An experiment from the contents of files: the genome is a fresh one
// without a genome file, and takes the values' number of states as the
// Parameter page gives it when the values come from a parameter file.
CExperimentSetup FileExperimentSetup(const CTrailDocument& trail, const CGenDocument& genome,
                                     const CParameterValues& values, bool valuesFromFile);

// SHA-256 of the setup's trail and start genome (or start population) as the
// program writes their files, which names them whatever file they came from.
std::string TrailDigest(const CExperimentSetup& setup);
std::string StartGenomeDigest(const CExperimentSetup& setup);

// The first input of the setup that is not the one a frozen state was made
// from, for a resume to refuse.
enum class EForeignInput : std::uint8_t { NONE, TRAIL, PARAMETERS, START_GENOME, RULE_MARKING };
EForeignInput FirstForeignInput(const CExperimentSetup& setup, const CPopulationState& state);

// Every run of the setup begins with the frozen state's individuals: its
// population size and number of states replace the setup's.
void StartFromPopulation(CExperimentSetup& setup, const CPopulationState& state);
