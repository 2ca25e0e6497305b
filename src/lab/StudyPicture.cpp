#include "lab/StudyPicture.h"

#include "lab/EffortSvg.h"
#include "lab/StudySvg.h"

std::string StudyPicture(const CStudySummary& summary) {
    if (summary.m_Results.empty())
        return {};
    if (!summary.m_Inputs.m_Varied.empty())
        return StudySvg(summary.m_Inputs.m_Varied, StudyFigures(summary));
    const CRunTable combined = CombinedTable(SeedResults(summary));
    return EffortSvg(EffortCurve(combined), ComputeStatistics(combined).m_Effort);
}
