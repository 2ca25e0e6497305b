// Any bytes as summary.json and as result.json: a rejection says why; an
// accepted file survives writing and reading unchanged, and its figures
// agree with its run records.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "lab/files/StudyReader.h"
#include "lab/files/SummaryJson.h"

namespace {
// One experiment's figures, counted again from its records here rather than
// by the program's own figures.
void CheckFiguresOfRecords(const nlohmann::json& entry) {
    const nlohmann::json& runs = entry.at("per_run");
    std::uint64_t successes = 0;
    std::uint64_t draws = 0;
    for (const nlohmann::json& run : runs) {
        successes += run.at("succeeded").get<bool>() ? 1 : 0;
        const std::uint64_t before = run.at("draws_before").get<std::uint64_t>();
        FUZZ_CHECK(before >= draws);
        draws = before;
    }
    FUZZ_CHECK(entry.at("runs").is_number_unsigned() && entry.at("runs") == runs.size());
    FUZZ_CHECK(entry.at("successful_runs").is_number_unsigned() &&
               entry.at("successful_runs") == successes);
    const double rate = static_cast<double>(successes) / static_cast<double>(runs.size());
    FUZZ_CHECK(std::fabs(entry.at("success_rate").get<double>() - rate) < 1e-12);
    FUZZ_CHECK(entry.at("effort").is_null() == (successes == 0));
}

// A summary's figures over all runs are the sums of its experiments'.
void CheckSummaryOfRecords(const nlohmann::json& summary) {
    std::uint64_t runs = 0;
    std::uint64_t successes = 0;
    for (const nlohmann::json& entry : summary.at("per_seed")) {
        CheckFiguresOfRecords(entry);
        runs += entry.at("runs").get<std::uint64_t>();
        successes += entry.at("successful_runs").get<std::uint64_t>();
    }
    FUZZ_CHECK(summary.at("runs") == runs && summary.at("successful_runs") == successes);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CStudyResults summary;
    CReadError error;
    if (ParseSummary(bytes, summary, error)) {
        CheckSummaryOfRecords(nlohmann::json::parse(bytes));
        const nlohmann::json written = SummaryJson(summary);
        CStudyResults again;
        FUZZ_CHECK(ParseSummary(written.dump(), again, error));
        FUZZ_CHECK(SummaryJson(again) == written);
    } else {
        FUZZ_CHECK(error.m_Line == 0 && !error.m_What.empty());
    }
    nlohmann::json result;
    if (ParseExperimentResult(bytes, result, error)) {
        CheckFiguresOfRecords(result);
        nlohmann::json again;
        FUZZ_CHECK(ParseExperimentResult(result.dump(), again, error));
        FUZZ_CHECK(again == result);
    } else {
        FUZZ_CHECK(error.m_Line == 0 && !error.m_What.empty());
    }
    return 0;
}
