#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "evolution/Documentation.h"
#include "lab/files/ForeignResults.h"
#include "lab/files/StudyReader.h"
#include "lab/run/BatchControl.h"
#include "lab/run/ExperimentBatch.h"
#include "lab/run/StudyWork.h"
#include "lab/study/SeedRange.h"
#include "lab/study/StudyResults.h"
#include "lab/study/VariedParameter.h"

// A study as zorbel-cli sweep is asked for it: the trail, the parameter file
// (standard values without one), the start genome, the seeds, the varied
// parameters, the shard and the directory it is written to; and whether
// results of other inputs found there are replaced or refused.
struct CStudyRequest {
    std::string m_Trail;
    std::optional<std::string> m_Params;
    std::optional<std::string> m_Genome;
    CSeedRange m_Seeds;
    std::vector<CVaried> m_Varied;
    CShard m_Shard;
    std::string m_Out = ".";
    bool m_bReplace = false;
    // Each running experiment keeps its population file in its seed folder
    // every so many generations (0: never); a partly done one goes on from
    // the file it left.
    int m_nCheckpointEvery = 0;
};

// What stops a study: a file that is not as it should be, one that cannot
// be written, or results of other inputs where it writes its own.
using CStudyFault = std::variant<CFileRejection, CDocuFailure, CForeignResults>;

// One setting of the study as its experiments run it.
struct CSettingRun {
    std::string m_Name;
    std::string m_Directory;
    CParameterValues m_Values;
    CStudyInputs m_Inputs;
};

// The steps of a study, the same for the command line and the window: read
// the inputs, check them, find what an earlier run left, run the rest, sum up.
class CStudyRun {
public:
    CStudyRun(CStudyRequest request, const std::string& version);

    const CStudyRequest& Request() const { return m_Request; }
    // Without m_Inputs, m_Rejection says which file stops the study.
    const CStudyInputsRead& Inputs() const { return m_Read; }
    // What is wrong with the varied parameters as a whole, in German; empty
    // when nothing is. The inputs were read.
    std::string VariedFault() const;
    // A line for each setting the engine cannot run.
    std::vector<std::string> RefusedSettings() const;

    // Makes the directory, finds the experiments of the shard without a
    // result, writes their settings' parameter files and makes their
    // directories: the first fault, none when all went. Unless asked to
    // replace them, results of other inputs (a summary or an experiment's)
    // stop it before anything is written. The inputs were read and passed
    // both checks.
    std::optional<CStudyFault> Prepare();
    const std::vector<CSettingRun>& Settings() const { return m_Settings; }
    // Every experiment of the shard and those of them without a result.
    const std::vector<CWorkItem>& Work() const { return m_Work; }
    const std::vector<CWorkItem>& Missing() const { return m_Missing; }

    // Runs the missing experiments, each afresh, with the cores shared out
    // among control's jobs at the start; their outcomes in Missing's order.
    // finished(k) is called on the experiment's thread once Missing()[k]'s
    // result is written; stop and tick as CExperimentBatch::Run asks them.
    std::vector<CExperimentEnd> RunMissing(CBatchControl& control,
                                           const std::function<bool()>& stop,
                                           const std::function<void(std::size_t)>& tick,
                                           const std::function<void(std::size_t)>& finished);

    // The experiment's result as it is in its directory, none without one.
    std::optional<CSeedResult> ReadResult(const CWorkItem& item) const;
    // Every experiment's result, or the first missing one.
    std::variant<CStudyResults, CFileRejection> Summary() const;

private:
    CStudyRequest m_Request;
    CStudyInputsRead m_Read;
    std::vector<CSettingRun> m_Settings;
    std::vector<CWorkItem> m_Work;
    std::vector<CWorkItem> m_Missing;
    // Per missing experiment the state its population file left, if any.
    std::vector<std::optional<CPopulationState>> m_Resumed;
};

// The directory with its missing parents, or why it cannot be made.
std::optional<CFileRejection> MakeDirectory(const std::string& dir);
// An experiment's directory made, or emptied of the files evolve writes
// there and of their temporary files (IsSeedFile, IsSeedTemporary; links of
// those names too): anything else stays.
std::optional<CStudyFault> EmptySeedDirectory(const std::string& dir);
// The temporary files of those a killed experiment left, for one that goes on.
std::optional<CStudyFault> RemoveSeedTemporaries(const std::string& dir);

// Writes the files StudyOutputs gives into dir, each attempted: those that
// could not be written.
std::vector<CDocuFailure> SaveSweepFiles(const std::string& dir, const CStudyResults& summary);
