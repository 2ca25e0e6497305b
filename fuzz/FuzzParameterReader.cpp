// Any bytes: a rejection leaves the parameters as they were; an accepted set
// lies inside the engine's ranges and survives writing and reading again.
#include <string_view>

#include "FuzzCheck.h"
#include "evolution/ParameterFile.h"

namespace {
CParameterValues Sentinel() {
    CParameterValues values;
    values.numberEvolRuns = 3;
    values.randomSeed = 123;
    values.docuLevel = DOCU_STAGE_GENOMES;
    return values;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CParameterValues values = Sentinel();
    CReadError error;
    if (!ParseParameterFile(bytes, values, error)) {
        FUZZ_CHECK(values == Sentinel());
        FUZZ_CHECK(error.m_Line >= 1 && !error.m_What.empty());
        return 0;
    }
    FUZZ_CHECK(values.numberAntStates >= 1 && values.numberAntStates <= 32);
    FUZZ_CHECK(values.populationSize >= 1 && values.populationSize <= MAX_COUNT_VALUE);
    FUZZ_CHECK(values.numberParents >= 0 && values.numberParents <= values.populationSize);
    FUZZ_CHECK(values.mutationRatePercent >= 0 && values.mutationRatePercent <= 100);
    FUZZ_CHECK(values.numberEvolRuns >= 1 && values.maxNumberGenerations >= 1);
    FUZZ_CHECK(values.randomSeed >= 0 && values.randomSeed <= MAX_SEED);
    FUZZ_CHECK(values.startGenome <= 1 && values.docuLevel <= 3);
    CParameterValues again;
    CReadError againError;
    FUZZ_CHECK(ParseParameterFile(FormatParameterFile(values), again, againError));
    FUZZ_CHECK(again == values);
    return 0;
}
