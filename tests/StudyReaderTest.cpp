// result.json as a restart and a merge read it: a file whose figures
// contradict its records, or whose records contradict each other, is refused
// naming what is wrong.
#include <gtest/gtest.h>

#include <functional>

#include "RunRecords.h"
#include "lab/files/StudyReader.h"
#include "lab/study/StatisticsJson.h"

using nlohmann::json;

namespace {
// Seed 3, 8 runs of at most 6 generations: five solved, three not.
CParameterValues EightRuns() {
    CParameterValues values;
    values.numberEvolRuns = 8;
    values.maxNumberGenerations = 6;
    values.populationSize = 100;
    values.randomSeed = 3;
    return values;
}

CRunTable EightRunsTable() {
    CRunTable table{100, 6, {}};
    const bool solved[] = {true, false, true, true, false, true, false, true};
    for (std::uint64_t k = 0; k < 8; ++k)
        table.m_Runs.push_back(RunAfter(3, 1 + 700 * k, solved[k] ? 2 + (k % 4) : 6, solved[k]));
    return table;
}

std::string ResultText(const CRunTable& table) {
    return ExperimentResultText(table, EightRuns(), "dir/a.trl", "trail bytes", nullptr);
}

// What standard error says after the file's name: "" where it is read.
std::string Refusal(const std::string& bytes) {
    json result;
    CReadError error;
    if (ParseExperimentResult(bytes, result, error))
        return {};
    return error.Describe();
}
} // namespace

TEST(StudyReaderTest, ARunResultThatContradictsItselfIsRefusedByName) {
    const CRunTable table = EightRunsTable();
    const json written = json::parse(ResultText(table));
    CRunTable sevenRuns = table;
    sevenRuns.m_Runs.pop_back();
    CRunTable flipped = table;
    flipped.m_Runs[1].m_bSucceeded = true;
    const struct {
        const char* m_Why;
        std::function<void(json&)> m_Edit;
        // The bytes, where the edit is not of the written result.
        std::string m_Bytes;
        const char* m_Reason;
    } cases[] = {
        {"the result as written", [](json&) {}, {}, ""},
        // Figures of seven runs, "100 % (7 von 7)" where 87,5 % is right.
        {"one record too few", nullptr, ResultText(sevenRuns),
         "die Läufe passen nicht zu den Parametern"},
        {"a failed run flipped to succeeded alone",
         [](json& r) { r["per_run"][1]["succeeded"] = true; },
         {},
         "„effort.generation“ passt nicht zu den Läufen"},
        {"figures of the flipped runs but the interval of the others", nullptr,
         [&] {
             json r = json::parse(ResultText(flipped));
             r["success_rate_wilson95"] = written["success_rate_wilson95"];
             return r.dump(2);
         }(),
         "„success_rate_wilson95[0]“ passt nicht zu den Läufen"},
        {"a success rate of 12",
         [](json& r) { r["success_rate"] = 12; },
         {},
         "„success_rate“ passt nicht zu den Läufen"},
        {"no effort",
         [](json& r) { r["effort"] = json::array(); },
         {},
         "„effort“ passt nicht zu den Läufen"},
        {"runs as a fraction",
         [](json& r) { r["runs"] = 8.0; },
         {},
         "„runs“ passt nicht zu den Läufen"},
        {"runs past 2^64", nullptr,
         [&] {
             std::string text = written.dump();
             return text.replace(text.find("\"runs\":8"), 8, "\"runs\":18446744073709551617");
         }(),
         "„runs“ passt nicht zu den Läufen"},
        {"a key too many", [](json& r) { r["note"] = "mine"; }, {}, "„note“ gehört nicht dazu"},
        {"a figure missing",
         [](json& r) { r.erase("repeated_runs"); },
         {},
         "„repeated_runs“ fehlt"},
        {"a negative draws_before",
         [](json& r) { r["per_run"][0]["draws_before"] = -1; },
         {},
         "„draws_before“ ist keine ganze Zahl ab 0"},
        // In the state the first run's draws leave, as 2^32 draws more lead back to it.
        {"draws that go back",
         [](json& r) { r["per_run"][0]["draws_before"] = 1 + (std::uint64_t{1} << 32); },
         {},
         "die Läufe folgen nicht aufeinander"},
        {"draws that go back to another state",
         [](json& r) { r["per_run"][3]["draws_before"] = 2; },
         {},
         "die Läufe folgen nicht aufeinander"},
        {"a start state the draws do not leave",
         [](json& r) { r["per_run"][2]["start_state"] = 5; },
         {},
         "die Läufe folgen nicht aufeinander"},
        {"a failed run that stops early",
         [](json& r) { r["per_run"][1]["generations"] = 5; },
         {},
         "ein erfolgloser Lauf endet vor der letzten Generation"},
        {"per_run as an object",
         [](json& r) {
             r["per_run"] = json{{"0", r["per_run"][0]}};
         },
         {},
         "„per_run“ ist keine Liste"},
    };
    for (const auto& c : cases) {
        std::string bytes = c.m_Bytes;
        if (c.m_Edit) {
            json edited = written;
            c.m_Edit(edited);
            bytes = edited.dump(2);
        }
        const std::string reason =
            *c.m_Reason ? std::string("kein Ergebnis eines Experiments: ") + c.m_Reason + "."
                        : std::string();
        EXPECT_EQ(Refusal(bytes), reason) << c.m_Why;
    }
}
