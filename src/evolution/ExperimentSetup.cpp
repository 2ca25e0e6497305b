#include "evolution/ExperimentSetup.h"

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
    setup.m_Trail = trail;
    return setup;
}
