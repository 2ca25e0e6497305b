/*
 * Holds the table of number parameters that drives reading, checking and writing a parameter file,
 * and sets up the parameter set's file handling. Limits and texts live in the table alone, so code
 * looping over it needs no case for a single parameter.
 */
#include "evolution/Parameter.h"

#include "core/Gen.h"
#include "platform/Translation.h"

// Rows follow ENumberParameter and thus the file's lines. The population must stay before the
// parents: the parser checks the parents against the population it has just stored, so after 50
// only 0 to 50 pass.
const std::array<CNumberParameter, NUMBER_PARAMETER_COUNT> NUMBER_PARAMETERS = {{
    {&CParameterValues::numberEvolRuns, 1, MAX_COUNT_VALUE, false,
     ToTranslate("Anzahl der Evolutionsläufe"), "Anzahl der Evolutionslaeufe"},
    {&CParameterValues::maxNumberGenerations, 1, MAX_COUNT_VALUE, false,
     ToTranslate("Maximale Generationszahl pro Evolutionslauf"),
     "max. Anzahl der Generationen pro Lauf"},
    {&CParameterValues::numberAntStates, 1, MAX_STATES, false,
     ToTranslate("Anzahl der  inneren Zustände einer Ameise"),
     "Anzahl der inneren Zustaende der Ameise"},
    {&CParameterValues::populationSize, 1, MAX_COUNT_VALUE, false, ToTranslate("Populationsgröße"),
     "Populationsgroesse"},
    {&CParameterValues::numberParents, 0, MAX_COUNT_VALUE, true,
     ToTranslate("Anzahl der Eltern für die nächste Generation"), "Anzahl Eltern"},
    {&CParameterValues::mutationRatePercent, 0, MAX_MUTATION_PERCENT, false,
     ToTranslate("Mutationsrate in %"), "Mutationsrate in %"},
    {&CParameterValues::randomSeed, 0, MAX_SEED, false,
     ToTranslate("Saat des Zufallszahlengenerators"), "Saat des Zufallszahlengenerators"},
}};

CParameter::CParameter()
    : m_File(ToTranslate("Parameter-Dateien (*.par)|*.PAR"), "par", ToTranslate("Parameter: "), 1,
             true) {}

void ApplyNumberOfStates(const CParameterValues& values, CGen& genome) {
    genome.SetNumStates(values.numberAntStates);
}
