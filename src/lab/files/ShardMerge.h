#pragma once
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "files/FileRead.h"
#include "lab/files/ForeignResults.h"
#include "lab/study/StudyResults.h"

// One shard of a sweep or a study as merge reads it from its directory.
struct CShardSummary {
    std::string m_Directory;
    CStudyResults m_Summary;
};

// The shards' summaries (summary.json in each directory), in the order given;
// or the first that cannot be read or whose inputs differ from the first's,
// or the first seed whose directory does not hold the result its summary names.
// A stop requested ends the reading before the next summary or seed, with
// m_bStopped and what was read so far.
struct CShardsRead {
    std::vector<CShardSummary> m_Shards;
    std::optional<CFileRejection> m_Rejection;
    bool m_bStopped = false;
};
CShardsRead ReadShards(const std::vector<std::string>& directories, std::stop_token stop = {});
// Whether each seed the shard's summary names has its directory beside it
// with that result, of the summary's inputs, and only regular files of the
// names evolve writes: the first that has not.
// A stop requested ends the check before the next seed, with none.
std::optional<CFileRejection> CheckShardSeeds(const CShardSummary& shard,
                                              std::stop_token stop = {});

// Where a merge's directory holds results of other inputs than the merged
// summary's where the merge writes its own (a summary of another study or
// shard, a seed's result of other inputs or damaged): the first, none without.
std::optional<CForeignResults> ForeignMergeResults(const CStudyResults& merged,
                                                   const std::string& out);

// The seeds of one setting the shards do not hold exactly once, each list
// ascending without repeats.
struct CSeedFaults {
    // Empty for the one setting of a sweep of seeds alone.
    std::string m_Setting;
    std::vector<std::int32_t> m_Missing;
    std::vector<std::int32_t> m_Doubled;
    std::vector<std::int32_t> m_Outside;
};

// The shards joined: each setting's seeds in order, the first of a doubled
// one kept, and the settings whose seeds are not all there exactly once.
struct CMergedShards {
    CStudyResults m_Summary;
    std::vector<CSeedFaults> m_Faults;
};
// The shards share one study's inputs, and there is at least one.
CMergedShards MergeShards(const std::vector<CShardSummary>& shards);
