#include "lab/pictures/StudyPicture.h"

#include "lab/pictures/EffortSvg.h"
#include "lab/pictures/StudySvg.h"

std::string StudyPicture(const CStudyResults& summary, CWording words) {
    if (summary.m_Results.empty())
        return {};
    if (!summary.m_Inputs.m_Varied.empty())
        return StudySvg(summary.m_Inputs.m_Varied, StudyFigures(summary), words);
    const CRunTable combined = CombinedTable(SeedResults(summary));
    return EffortSvg(EffortCurve(combined), ComputeStatistics(combined).m_Effort, words);
}
