#include "lab/files/ShardMerge.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "lab/files/ForeignResults.h"
#include "lab/files/StudyLayout.h"
#include "lab/files/StudyReader.h"
#include "lab/files/SummaryJson.h"
#include "lab/study/StatisticsJson.h"
#include "lab/study/StudySettings.h"
#include "platform/Translation.h"

namespace {
CFileRead<CStudyResults> ReadShard(const std::string& directory) {
    return ReadDocumentFile<CStudyResults>(
        (std::filesystem::path(directory) / "summary.json").string(), ParseSummary,
        MAX_SUMMARY_FILE_BYTES);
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

CShardsRead ReadShards(const std::vector<std::string>& directories, std::stop_token stop) {
    CShardsRead read;
    for (const std::string& directory : directories) {
        if ((read.m_bStopped = stop.stop_requested()))
            return read;
        CFileRead<CStudyResults> shard = ReadShard(directory);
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
        if ((read.m_Rejection = CheckShardSeeds(read.m_Shards.back(), stop)))
            return read;
    }
    read.m_bStopped = stop.stop_requested();
    return read;
}

namespace {
// A result of a summary where a folder keeps it, with its setting's inputs.
struct CSeedPlace {
    std::string m_Directory;
    std::int32_t m_nSeed = 0;
    CStudyInputs m_Inputs;
};

// A file of a name evolve writes that is not a regular file, such as a
// link: what no sweep leaves, so that a merge does not leave it out unsaid.
std::optional<CFileRejection> OddSeedFile(const std::string& directory) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::directory_iterator entry(directory, error);
         !error && entry != fs::directory_iterator(); entry.increment(error))
        if (IsSeedFile(entry->path().filename().string()) &&
            entry->symlink_status(error).type() != fs::file_type::regular)
            return CFileRejection{entry->path().string(),
                                  WholeReadError(EWholeRead::NotRegular, 0).Describe()};
    if (error)
        return CFileRejection{directory, Tr("Verzeichnis kann nicht gelesen werden.")};
    return std::nullopt;
}

std::vector<CSeedPlace> SeedPlaces(const CStudyResults& summary, const std::string& folder) {
    const CStudyInputs& inputs = summary.m_Inputs;
    const CParameterValues base = SharedParametersFromJson(inputs.m_Parameters, {});
    const std::vector<CSetting> settings = StudySettings(inputs.m_Varied);
    std::vector<CSeedPlace> places;
    for (const CStudyResult& result : summary.m_Results) {
        const CSetting& setting = settings[result.m_nSetting];
        places.push_back({SettingDirectory(folder, SettingName(inputs.m_Varied, setting)),
                          result.m_Seed.m_nSeed,
                          SettingInputs(inputs, ApplySetting(base, inputs.m_Varied, setting))});
    }
    return places;
}
} // namespace

std::optional<CFileRejection> CheckShardSeeds(const CShardSummary& shard, std::stop_token stop) {
    const std::vector<CSeedPlace> places = SeedPlaces(shard.m_Summary, shard.m_Directory);
    for (std::size_t k = 0; k < places.size() && !stop.stop_requested(); ++k) {
        const CSeedPlace& place = places[k];
        const CSeedFolder folder = ReadSeedFolder(place.m_Directory, place.m_nSeed, place.m_Inputs);
        if (folder.m_Damage)
            return folder.m_Damage;
        if (!folder.m_Result)
            return CFileRejection{SeedResultPath(place.m_Directory, place.m_nSeed),
                                  Tr("kein vollständiges Ergebnis dieser Eingaben.")};
        if (!(folder.m_Result->m_Table == shard.m_Summary.m_Results[k].m_Seed.m_Table))
            return CFileRejection{SeedResultPath(place.m_Directory, place.m_nSeed),
                                  Tr("ein anderes Ergebnis, als summary.json nennt.")};
        if (std::optional<CFileRejection> odd =
                OddSeedFile(SeedDirectory(place.m_Directory, place.m_nSeed)))
            return odd;
    }
    return std::nullopt;
}

std::optional<CForeignResults> ForeignMergeResults(const CStudyResults& merged,
                                                   const std::string& out) {
    if (std::optional<CForeignResults> foreign =
            ForeignSummary(out, merged.m_Inputs, merged.m_Shard))
        return foreign;
    for (const CSeedPlace& place : SeedPlaces(merged, out)) {
        CSeedFolder folder = ReadSeedFolder(place.m_Directory, place.m_nSeed, place.m_Inputs);
        if (folder.m_Damage)
            folder.m_Differences = folder.m_Damage->m_Reason;
        if (!folder.m_Differences.empty())
            return CForeignResults{
                out,
                std::filesystem::path(SeedResultPath(place.m_Directory, place.m_nSeed))
                    .lexically_relative(out)
                    .string(),
                std::move(folder.m_Differences)};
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
