// Any bytes: a rejection leaves the state as it was and names a line; an
// accepted state has every genome within its states, every fitness within
// its stages, and survives writing and reading.
#include <string_view>

#include "FuzzCheck.h"
#include "core/Gen.h"
#include "evolution/PopulationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CPopulationState state;
    state.m_nTraceBytes = 7;
    const CPopulationState before = state;
    CReadError error;
    if (!ParsePopulationFile(bytes, state, error)) {
        FUZZ_CHECK(state == before);
        FUZZ_CHECK(error.m_Line >= 1 && !error.m_What.empty());
        return 0;
    }
    const auto individuals = static_cast<std::size_t>(state.m_Values.populationSize);
    FUZZ_CHECK(state.m_nStates >= 1 && state.m_nStates <= MAX_STATES);
    FUZZ_CHECK(state.m_Fitness.size() == individuals);
    FUZZ_CHECK(state.m_Genomes.size() == individuals * state.GenomeLength());
    for (const std::uint8_t rule : state.m_Genomes)
        FUZZ_CHECK(UnpackRule(rule).m_NextState < state.m_nStates);
    for (const std::int32_t fitness : state.m_Fitness)
        FUZZ_CHECK(fitness >= 0 && fitness <= state.StageCount());
    FUZZ_CHECK(state.m_nRun >= 1 && state.m_nRun <= state.m_Values.numberEvolRuns);
    FUZZ_CHECK(state.m_Values.numberParents <= state.m_Values.populationSize);
    CPopulationState again;
    CReadError againError;
    FUZZ_CHECK(ParsePopulationFile(FormatPopulationFile(state), again, againError));
    FUZZ_CHECK(again == state);
    return 0;
}
