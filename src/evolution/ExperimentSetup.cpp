#include "evolution/ExperimentSetup.h"

#include <algorithm>

#include "core/GenFile.h"
#include "core/TrailFile.h"
#include "platform/Sha256.h"

void PackStartGenome(const CGen& genome, CExperimentSetup& setup) {
    PackStartGenome(genome.ToDocument(), setup);
}

void PackStartGenome(const CGenDocument& genome, CExperimentSetup& setup) {
    setup.m_nStates = genome.m_NoOfStates;
    for (int s = 0; s < setup.m_nStates; ++s)
        for (int v = 0; v < ANT_VIEWS; ++v)
            setup.m_StartRules[s * ANT_VIEWS + v] = PackRule(genome.m_Rules[s][v]);
}

CExperimentSetup FileExperimentSetup(const CTrailDocument& trail, const CGenDocument& genome,
                                     const CParameterValues& values, bool valuesFromFile) {
    CExperimentSetup setup;
    setup.m_Values = values;
    CGenDocument start = genome;
    if (valuesFromFile)
        LimitStates(start, values.numberAntStates);
    PackStartGenome(start, setup);
    // What an experiment reports of its parameters names the states that ran.
    setup.m_Values.numberAntStates = setup.m_nStates;
    setup.m_Trail = trail;
    return setup;
}

std::string TrailDigest(const CExperimentSetup& setup) {
    return Sha256Hex(FormatTrailFile(setup.m_Trail));
}

std::string StartGenomeDigest(const CExperimentSetup& setup) {
    if (setup.m_StartPopulation.empty())
        return Sha256Hex(FormatPackedGenome(setup.m_StartRules.data(), setup.m_nStates, false));
    // Every genome of a start population, as the genome files would hold them.
    std::string genomes;
    const std::size_t length = static_cast<std::size_t>(setup.m_nStates) * ANT_VIEWS;
    for (std::size_t done = 0; done < setup.m_StartPopulation.size(); done += length)
        genomes += FormatPackedGenome(&setup.m_StartPopulation[done], setup.m_nStates, true);
    return Sha256Hex(genomes);
}

EForeignInput FirstForeignInput(const CExperimentSetup& setup, const CPopulationState& state) {
    if (TrailDigest(setup) != state.m_TrailSha256)
        return EForeignInput::TRAIL;
    // The parameters first: without a genome file they give the genome's states.
    if (!(setup.m_Values == state.m_Values))
        return EForeignInput::PARAMETERS;
    if (StartGenomeDigest(setup) != state.m_GenomeSha256)
        return EForeignInput::START_GENOME;
    if (setup.m_bMarkRuleUsage != state.m_bMarkRuleUsage)
        return EForeignInput::RULE_MARKING;
    return EForeignInput::NONE;
}

void StartFromPopulation(CExperimentSetup& setup, const CPopulationState& state) {
    setup.m_Values.populationSize = state.m_Values.populationSize;
    setup.m_Values.numberAntStates = state.m_nStates;
    setup.m_nStates = state.m_nStates;
    // The start genome the population file names for this experiment: its first individual.
    setup.m_StartRules.fill(0);
    std::copy_n(state.m_Genomes.begin(), state.GenomeLength(), setup.m_StartRules.begin());
    setup.m_StartPopulation = state.m_Genomes;
}
