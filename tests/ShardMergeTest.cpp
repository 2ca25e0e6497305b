#include <gtest/gtest.h>

#include <utility>

#include "ModelFixture.h"
#include "VariedFixture.h"
#include "lab/files/ShardMerge.h"
#include "lab/files/SummaryJson.h"

namespace {
// An experiment as (setting, seed); its one run's generations tell which
// shard it came from.
using CSettingSeed = std::pair<std::size_t, std::int32_t>;

struct CMergeCase {
    const char* m_Why;
    bool m_bVaried;
    std::vector<std::vector<CSettingSeed>> m_Shards;
    std::vector<CSeedFaults> m_Faults;
    // What the whole holds, in order, and the shard each experiment is from.
    std::vector<std::pair<CSettingSeed, std::int32_t>> m_Whole;
};

// Seeds 3 to 5, mutation 2 or 8 where something is varied.
CStudyInputs Inputs(bool varied) {
    CStudyInputs inputs{
        {{"file", "a.trl"}, {"sha256", "00"}}, SharedParametersOf(1), "1.2.3", {3, 5}, {}, nullptr};
    if (varied)
        inputs.m_Varied = {Varied("mutation=2,8")};
    return inputs;
}

std::vector<CShardSummary> Shards(const CMergeCase& c) {
    std::vector<CShardSummary> shards;
    for (std::size_t k = 0; k < c.m_Shards.size(); ++k) {
        CShardSummary shard{"shard-" + std::to_string(k + 1), {Inputs(c.m_bVaried), {}, {}}};
        const std::int32_t generations = static_cast<std::int32_t>(k) + 1;
        for (const auto& [setting, seed] : c.m_Shards[k])
            shard.m_Summary.m_Results.push_back({setting, {seed, {100, 6, {{generations}}}}});
        shards.push_back(std::move(shard));
    }
    return shards;
}

void ExpectFaults(const std::vector<CSeedFaults>& faults, const std::vector<CSeedFaults>& expected,
                  const char* why) {
    ASSERT_EQ(faults.size(), expected.size()) << why;
    for (std::size_t i = 0; i < faults.size(); ++i) {
        EXPECT_EQ(faults[i].m_Setting, expected[i].m_Setting) << why;
        EXPECT_EQ(faults[i].m_Missing, expected[i].m_Missing) << why;
        EXPECT_EQ(faults[i].m_Doubled, expected[i].m_Doubled) << why;
        EXPECT_EQ(faults[i].m_Outside, expected[i].m_Outside) << why;
    }
}
} // namespace

TEST(ShardMergeTest, NamesMissingDoubledAndOutlyingSeedsPerSetting) {
    const CMergeCase cases[] = {
        {"a sweep's shards in any order",
         false,
         {{{0, 5}}, {{0, 3}, {0, 4}}},
         {},
         {{{0, 3}, 2}, {{0, 4}, 2}, {{0, 5}, 1}}},
        {"a sweep's shard left out", false, {{{0, 3}}}, {{"", {4, 5}, {}, {}}}, {{{0, 3}, 1}}},
        {"a study's shard given twice",
         true,
         {{{0, 3}, {0, 4}, {0, 5}}, {{1, 3}, {1, 4}, {1, 5}}, {{1, 3}, {1, 4}, {1, 5}}},
         {{"mutation=8", {}, {3, 4, 5}, {}}},
         {{{0, 3}, 1}, {{0, 4}, 1}, {{0, 5}, 1}, {{1, 3}, 2}, {{1, 4}, 2}, {{1, 5}, 2}}},
        {"each fault of each setting, a seed thrice named once",
         true,
         {{{0, 3}, {0, 3}, {0, 9}, {1, 4}}, {{0, 3}, {0, 1}, {1, 4}, {1, 5}}},
         {{"mutation=2", {4, 5}, {3}, {1, 9}}, {"mutation=8", {3}, {4}, {}}},
         {{{0, 1}, 2}, {{0, 3}, 1}, {{0, 9}, 1}, {{1, 4}, 1}, {{1, 5}, 2}}},
    };
    for (const CMergeCase& c : cases) {
        const CMergedShards merged = MergeShards(Shards(c));
        ExpectFaults(merged.m_Faults, c.m_Faults, c.m_Why);
        EXPECT_EQ(merged.m_Summary.m_Inputs, Inputs(c.m_bVaried)) << c.m_Why;
        EXPECT_EQ(merged.m_Summary.m_Shard, CShard{}) << c.m_Why;
        std::vector<std::pair<CSettingSeed, std::int32_t>> whole;
        for (const CStudyResult& result : merged.m_Summary.m_Results)
            whole.push_back({{result.m_nSetting, result.m_Seed.m_nSeed},
                             result.m_Seed.m_Table.m_Runs.at(0).m_nGenerations});
        EXPECT_EQ(whole, c.m_Whole) << c.m_Why;
    }
}

TEST(ShardMergeTest, StopsAtTheFirstShardItCannotReadOrOfOtherInputs) {
    const TempDir dir;
    const auto shard = [&dir](const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(dir.File(name));
        WriteBytes(dir.File(name + "/summary.json"), bytes);
        return dir.File(name);
    };
    const std::string sweep = shard("sweep", SummaryJson({Inputs(false), {}, {}}).dump());
    const std::string study = shard("study", SummaryJson({Inputs(true), {}, {}}).dump());
    const std::string broken = shard("broken", "{\"trail\": ");
    const std::string array = shard("array", "[1, 2]");
    const std::string missing = dir.File("missing");
    const struct {
        const char* m_Why;
        std::vector<std::string> m_Directories;
        std::size_t m_nShards;
        std::string m_File;
        std::string m_Reason;
    } cases[] = {
        {"one study's shards", {study, study}, 2, "", ""},
        {"a study after a sweep",
         {sweep, study, broken},
         1,
         study,
         "ein Sweep mit anderen Eingaben als " + sweep + "."},
        {"a directory without a summary",
         {sweep, missing, study},
         1,
         missing + "/summary.json",
         "Datei kann nicht geöffnet werden."},
        {"a summary cut short",
         {broken},
         0,
         broken + "/summary.json",
         "keine Zusammenfassung eines Sweeps."},
        {"JSON of another kind",
         {array},
         0,
         array + "/summary.json",
         "keine Zusammenfassung eines Sweeps."},
    };
    for (const auto& c : cases) {
        const CShardsRead read = ReadShards(c.m_Directories);
        EXPECT_EQ(read.m_Shards.size(), c.m_nShards) << c.m_Why;
        ASSERT_EQ(read.m_Rejection.has_value(), !c.m_File.empty()) << c.m_Why;
        if (!read.m_Rejection)
            continue;
        EXPECT_EQ(read.m_Rejection->m_File, c.m_File) << c.m_Why;
        EXPECT_EQ(read.m_Rejection->m_Reason, c.m_Reason) << c.m_Why;
    }
}

TEST(ShardMergeTest, AReadingStoppedEndsBeforeItsNextShard) {
    const TempDir dir;
    std::filesystem::create_directories(dir.File("sweep"));
    WriteBytes(dir.File("sweep/summary.json"), SummaryJson({Inputs(false), {}, {}}).dump());
    std::stop_source stop;
    CShardsRead read = ReadShards({dir.File("sweep")}, stop.get_token());
    EXPECT_FALSE(read.m_bStopped);
    EXPECT_EQ(read.m_Shards.size(), 1u);
    stop.request_stop();
    read = ReadShards({dir.File("sweep"), dir.File("sweep")}, stop.get_token());
    EXPECT_TRUE(read.m_bStopped);
    EXPECT_TRUE(read.m_Shards.empty());
    EXPECT_FALSE(read.m_Rejection);
}
