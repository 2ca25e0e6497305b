#include "lab/files/StudyOutputs.h"

#include <filesystem>

#include "lab/files/SummaryJson.h"
#include "lab/files/SummaryText.h"
#include "lab/pictures/EffortSvg.h"
#include "lab/pictures/StudySvg.h"
#include "lab/study/StatisticsJson.h"
#include "lab/study/StudyOutcomes.h"
#include "model/WindowInputs.h"
#include "platform/SaveFile.h"

std::vector<COutputFile> EffortOutputs(const CRunTable& table, const std::string& prefix,
                                       std::optional<EAxisScale> scale) {
    const std::vector<CEffortPoint> curve = EffortCurve(table);
    const std::optional<CEffort> effort = ComputeStatistics(table).m_Effort;
    return {{prefix + "effort.svg", EffortSvg(curve, effort, scale.value_or(EffortScale({curve})))},
            {prefix + "effort.csv", EffortCsv(curve)}};
}

std::vector<COutputFile> EvaluationOutputs(const CRunTable& table, const CWindowInputs* inputs) {
    std::vector<COutputFile> files;
    if (inputs) {
        const CInputFile trail = inputs->Trail();
        const std::optional<CInputFile> genome = inputs->Genome();
        for (const CInputFile* input : {&trail, genome ? &*genome : nullptr})
            if (input && input->m_bToWrite)
                files.push_back({input->m_Path, input->m_Bytes});
        files.push_back({"result.json",
                         ExperimentResultText(table, inputs->Values(), trail.m_Path, trail.m_Bytes,
                                              genome ? GenomeJson(genome->m_Path, genome->m_Bytes)
                                                     : nlohmann::json())});
    }
    for (COutputFile& file : EffortOutputs(table))
        files.push_back(std::move(file));
    return files;
}

namespace {
void Append(std::vector<COutputFile>& files, std::vector<COutputFile> more) {
    for (COutputFile& file : more)
        files.push_back(std::move(file));
}
} // namespace

std::vector<COutputFile> StudyOutputs(const CStudyResults& summary) {
    std::vector<COutputFile> files = {{"summary.json", SummaryJson(summary).dump(2) + '\n'},
                                      {"summary.csv", SummaryCsv(summary)}};
    const std::vector<CVaried>& varied = summary.m_Inputs.m_Varied;
    if (varied.empty()) {
        Append(files, EffortOutputs(CombinedTable(SeedResults(summary))));
        return files;
    }
    files.push_back({"settings.csv", SettingsCsv(summary)});
    if (std::string svg = StudySvg(varied, StudyFigures(summary)); !svg.empty())
        files.push_back({"study.svg", std::move(svg)});
    // In the setting's directory, beside its seeds; side by side, the
    // pictures compare only on one scale.
    const std::vector<CSettingOutcome> outcomes = Outcomes(summary);
    std::vector<std::vector<CEffortPoint>> curves;
    for (const CSettingOutcome& setting : outcomes)
        curves.push_back(EffortCurve(setting.m_Table));
    const EAxisScale scale = EffortScale(curves);
    for (const CSettingOutcome& setting : outcomes)
        Append(files, EffortOutputs(setting.m_Table, setting.m_Name + "/", scale));
    return files;
}

std::vector<CDocuFailure> SaveOutputFiles(const std::string& dir,
                                          const std::vector<COutputFile>& files) {
    std::vector<CDocuFailure> failed;
    for (const COutputFile& file : files) {
        const std::string path = (std::filesystem::path(dir) / file.m_Name).string();
        if (const CSaveResult saved = SaveFileReplacing(path, file.m_Bytes); !saved)
            failed.push_back({path, saved});
    }
    return failed;
}
