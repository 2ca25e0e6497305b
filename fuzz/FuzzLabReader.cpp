// Any bytes as summary.json and as result.json: a rejection says why; an
// accepted file survives writing and reading unchanged.
#include <string_view>

#include "FuzzCheck.h"
#include "lab/files/SummaryJson.h"
#include "lab/files/SweepInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CStudySummary summary;
    CReadError error;
    if (ParseSummary(bytes, summary, error)) {
        const nlohmann::json written = SummaryJson(summary);
        CStudySummary again;
        FUZZ_CHECK(ParseSummary(written.dump(), again, error));
        FUZZ_CHECK(SummaryJson(again) == written);
    } else {
        FUZZ_CHECK(error.m_Line == 0 && !error.m_What.empty());
    }
    nlohmann::json result;
    if (ParseExperimentResult(bytes, result, error)) {
        nlohmann::json again;
        FUZZ_CHECK(ParseExperimentResult(result.dump(), again, error));
        FUZZ_CHECK(again == result);
    } else {
        FUZZ_CHECK(error.m_Line == 0 && !error.m_What.empty());
    }
    return 0;
}
