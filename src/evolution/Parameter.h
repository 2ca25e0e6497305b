#pragma once
#include <cstdint>

#include "files/ElFile.h"
#include "files/ReadError.h"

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

class CParameter : public CParameterValues {
public:
    CParameter();

    void SetStandardValues() { static_cast<CParameterValues&>(*this) = CParameterValues{}; }
    const CParameterValues& Values() const { return *this; }

    // Menu commands. A load replaces all nine values or none; a successful save
    // moves the documentation directory to the file's directory.
    CFileOutcome LoadFromFile(CFileDialog& dialog);
    CFileOutcome SaveToFile(CFileDialog& dialog);

    CElFile m_File;
};

extern CParameter g_Param;
