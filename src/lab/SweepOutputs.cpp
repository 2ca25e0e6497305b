#include "lab/SweepOutputs.h"

#include "lab/EffortSvg.h"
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
    } else if (std::string svg = StudySvg(varied, StudyFigures(summary)); !svg.empty()) {
        files.push_back({"study.svg", std::move(svg)});
    }
    return files;
}
