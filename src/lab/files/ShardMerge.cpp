#include "lab/files/ShardMerge.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "lab/files/SummaryJson.h"
#include "lab/files/SweepInputs.h"
#include "lab/files/SweepLayout.h"
#include "lab/study/StatisticsJson.h"
#include "lab/study/StudySettings.h"
#include "platform/Translation.h"

namespace {
CFileRead<CStudySummary> ReadShard(const std::string& directory) {
    return ReadDocumentFile<CStudySummary>(
        (std::filesystem::path(directory) / "summary.json").string(), ParseSummary);
}

void Distinct(std::vector<std::int32_t>& seeds) {
    std::sort(seeds.begin(), seeds.end());
    seeds.erase(std::unique(seeds.begin(), seeds.end()), seeds.end());
}

// The seeds found for one setting against the range every setting runs.
CSeedFaults SeedFaults(const CSeedRange& range, const std::vector<std::int32_t>& found) {
    CSeedFaults faults;
    std::map<std::int32_t, int> count;
    for (std::int32_t seed : found)
        if (seed < range.m_nFirst || seed > range.m_nLast)
            faults.m_Outside.push_back(seed);
        else if (++count[seed] == 2)
            faults.m_Doubled.push_back(seed);
    for (std::int32_t seed = range.m_nFirst; seed <= range.m_nLast; ++seed)
        if (!count.contains(seed))
            faults.m_Missing.push_back(seed);
    Distinct(faults.m_Missing);
    Distinct(faults.m_Doubled);
    Distinct(faults.m_Outside);
    return faults;
}
} // namespace

CShardsRead ReadShards(const std::vector<std::string>& directories) {
    CShardsRead read;
    for (const std::string& directory : directories) {
        CFileRead<CStudySummary> shard = ReadShard(directory);
        if (!shard.m_Document) {
            read.m_Rejection = shard.Rejection();
            return read;
        }
        if (!read.m_Shards.empty() &&
            !(shard.m_Document->m_Inputs == read.m_Shards.front().m_Summary.m_Inputs)) {
            read.m_Rejection = {directory, Tr("ein Sweep mit anderen Eingaben als ") +
                                               read.m_Shards.front().m_Directory + "."};
            return read;
        }
        read.m_Shards.push_back({directory, std::move(*shard.m_Document)});
        if ((read.m_Rejection = CheckShardSeeds(read.m_Shards.back())))
            return read;
    }
    return read;
}

std::optional<CFileRejection> CheckShardSeeds(const CShardSummary& shard) {
    const CStudyInputs& inputs = shard.m_Summary.m_Inputs;
    const CParameterValues base = SharedParametersFromJson(inputs.m_Parameters, {});
    const std::vector<CSetting> settings = StudySettings(inputs.m_Varied);
    for (const CStudyResult& result : shard.m_Summary.m_Results) {
        const CSetting& setting = settings[result.m_nSetting];
        const std::string directory =
            SettingDirectory(shard.m_Directory, SettingName(inputs.m_Varied, setting));
        const std::int32_t seed = result.m_Seed.m_nSeed;
        const CSeedFolder folder = ReadSeedFolder(
            directory, seed, SettingInputs(inputs, ApplySetting(base, inputs.m_Varied, setting)));
        if (folder.m_Damage)
            return folder.m_Damage;
        if (!folder.m_Result)
            return CFileRejection{SeedResultPath(directory, seed),
                                  Tr("kein vollständiges Ergebnis dieser Eingaben.")};
        if (!(folder.m_Result->m_Table == result.m_Seed.m_Table))
            return CFileRejection{SeedResultPath(directory, seed),
                                  Tr("ein anderes Ergebnis, als summary.json nennt.")};
    }
    return std::nullopt;
}

CMergedShards MergeShards(const std::vector<CShardSummary>& shards) {
    const CStudyInputs& inputs = shards.front().m_Summary.m_Inputs;
    const std::vector<CSetting> settings = StudySettings(inputs.m_Varied);
    std::vector<std::map<std::int32_t, const CSeedResult*>> seeds(settings.size());
    std::vector<std::vector<std::int32_t>> found(settings.size());
    for (const CShardSummary& shard : shards)
        for (const CStudyResult& result : shard.m_Summary.m_Results) {
            found[result.m_nSetting].push_back(result.m_Seed.m_nSeed);
            seeds[result.m_nSetting].emplace(result.m_Seed.m_nSeed, &result.m_Seed);
        }
    CMergedShards merged{{inputs, CShard{}, {}}, {}};
    for (std::size_t k = 0; k < settings.size(); ++k) {
        CSeedFaults faults = SeedFaults(inputs.m_Seeds, found[k]);
        if (!faults.m_Missing.empty() || !faults.m_Doubled.empty() || !faults.m_Outside.empty()) {
            faults.m_Setting = SettingName(inputs.m_Varied, settings[k]);
            merged.m_Faults.push_back(std::move(faults));
        }
        for (const auto& [number, seed] : seeds[k])
            merged.m_Summary.m_Results.push_back({k, *seed});
    }
    return merged;
}
