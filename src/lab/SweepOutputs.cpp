#include "lab/SweepOutputs.h"

#include "lab/EffortSvg.h"
#include "lab/StudyOutcomes.h"
#include "lab/SummaryJson.h"
#include "lab/SummaryText.h"

std::vector<COutputFile> SweepOutputs(const CStudySummary& summary) {
    std::vector<COutputFile> files = {{"summary.json", SummaryJson(summary).dump(2) + '\n'},
                                      {"summary.csv", SummaryCsv(summary)}};
    const std::vector<CVaried>& varied = summary.m_Inputs.m_Varied;
    if (varied.empty()) {
        const CRunTable combined = CombinedTable(SeedResults(summary));
        const std::vector<CEffortPoint> curve = EffortCurve(combined);
        files.push_back({"effort.svg", EffortSvg(curve, ComputeStatistics(combined).m_Effort)});
        files.push_back({"effort.csv", EffortCsv(curve)});
        return files;
    }
    files.push_back({"settings.csv", SettingsCsv(summary)});
    if (std::string svg = StudySvg(varied, StudyFigures(summary)); !svg.empty())
        files.push_back({"study.svg", std::move(svg)});
    // In the setting's directory, beside its seeds.
    for (const CSettingOutcome& setting : Outcomes(summary)) {
        const std::vector<CEffortPoint> curve = EffortCurve(setting.m_Table);
        files.push_back(
            {setting.m_Name + "/effort.svg", EffortSvg(curve, setting.m_Statistics.m_Effort)});
        files.push_back({setting.m_Name + "/effort.csv", EffortCsv(curve)});
    }
    return files;
}
