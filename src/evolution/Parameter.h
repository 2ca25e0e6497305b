#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "files/ElFile.h"
#include "files/ReadError.h"

class CGen;

enum EStartGenome : std::uint8_t { START_CURRENT = 0, START_RANDOM = 1 };
enum EDocuLevel : std::uint8_t {
    DOCU_NONE = 0,
    DOCU_STATISTICS = 1,
    DOCU_MAX_FIT_GENOMES = 2,
    DOCU_STAGE_GENOMES = 3
};

// Limits where values enter: the Parameter page, the parameter file, the CLI.
constexpr int MAX_COUNT_VALUE = 9999;
constexpr int MAX_SEED = 9999;
constexpr int MAX_MUTATION_PERCENT = 100;

// The nine settings of an evolution experiment, with their standard values.
struct CParameterValues {
    std::int32_t numberEvolRuns = 1;
    std::int32_t maxNumberGenerations = 200;
    std::int32_t numberAntStates = 4;
    std::int32_t populationSize = 200;
    std::int32_t numberParents = 20;
    std::int32_t mutationRatePercent = 8;
    std::int32_t randomSeed = 7;
    std::uint8_t startGenome = START_RANDOM;
    std::uint8_t docuLevel = DOCU_MAX_FIT_GENOMES;

    bool operator==(const CParameterValues&) const = default;
};

// One of the seven number parameters, as the parameter file, the Parameter
// page and the engine check it.
struct CNumberParameter {
    std::int32_t CParameterValues::*m_Member;
    std::int32_t m_Min;
    std::int32_t m_Max;
    // The parents: at most the population, whatever m_Max says.
    bool m_bAtMostPopulation;
    // The Parameter page's caption (UTF-8) and the parameter file's comment (ASCII).
    const char* m_Caption;
    const char* m_FileComment;

    std::int32_t UpperLimit(const CParameterValues& values) const {
        return m_bAtMostPopulation ? values.populationSize : m_Max;
    }
};

// In the order of the parameter file's lines and the Parameter page's rows.
enum ENumberParameter : int {
    PARAM_EVOL_RUNS,
    PARAM_MAX_GENERATIONS,
    PARAM_ANT_STATES,
    PARAM_POPULATION,
    PARAM_PARENTS,
    PARAM_MUTATION,
    PARAM_SEED,
    NUMBER_PARAMETER_COUNT
};
extern const std::array<CNumberParameter, NUMBER_PARAMETER_COUNT> NUMBER_PARAMETERS;

class CParameter : public CParameterValues {
public:
    CParameter();

    void SetStandardValues() { static_cast<CParameterValues&>(*this) = CParameterValues{}; }
    const CParameterValues& Values() const { return *this; }

    // Menu commands. A load replaces all nine values or none; the genome's
    // number of states and the documentation directory are the caller's.
    CFileOutcome LoadFromFile(CFileDialog& dialog);
    CFileOutcome SaveToFile(CFileDialog& dialog);

    CElFile m_File;
};

extern CParameter g_Param;

// The genome takes the parameter set's number of states, as the Parameter page gives it.
void ApplyNumberOfStates(const CParameterValues& values, CGen& genome);
