#include "evolution/Parameter.h"

#include "core/Gen.h"

const std::array<CNumberParameter, NUMBER_PARAMETER_COUNT> NUMBER_PARAMETERS = {{
    {&CParameterValues::numberEvolRuns, 1, MAX_COUNT_VALUE, false, "Anzahl der Evolutionsläufe",
     "Anzahl der Evolutionslaeufe"},
    {&CParameterValues::maxNumberGenerations, 1, MAX_COUNT_VALUE, false,
     "Maximale Generationszahl pro Evolutionslauf", "max. Anzahl der Generationen pro Lauf"},
    {&CParameterValues::numberAntStates, 1, MAX_STATES, false,
     "Anzahl der  inneren Zustände einer Ameise", "Anzahl der inneren Zustaende der Ameise"},
    {&CParameterValues::populationSize, 1, MAX_COUNT_VALUE, false, "Populationsgröße",
     "Populationsgroesse"},
    {&CParameterValues::numberParents, 0, MAX_COUNT_VALUE, true,
     "Anzahl der Eltern für die nächste Generation", "Anzahl Eltern"},
    {&CParameterValues::mutationRatePercent, 0, MAX_MUTATION_PERCENT, false, "Mutationsrate in %",
     "Mutationsrate in %"},
    {&CParameterValues::randomSeed, 0, MAX_SEED, false, "Saat des Zufallszahlengenerators",
     "Saat des Zufallszahlengenerators"},
}};

CParameter::CParameter()
    : m_File("Parameter-Dateien (*.par)|*.PAR", "par", "Parameter: ", 1, true) {}

void ApplyNumberOfStates(const CParameterValues& values, CGen& genome) {
    genome.SetNumStates(values.numberAntStates);
}
