#include "lab/figures/FewRunsMark.h"

bool FewRunsEffort(const CExperimentStatistics& statistics) {
    return statistics.m_Effort && FewRuns(statistics);
}

std::string FewRunsMarked(std::string effort, const CExperimentStatistics& statistics) {
    if (FewRunsEffort(statistics))
        effort += FEW_RUNS_MARK;
    return effort;
}

std::string MarkedScreenText(const CFigure& figure, const CExperimentStatistics& statistics) {
    static const CFigure* const effort = &Figure("effort_individuals");
    const std::string text = ScreenText(figure, statistics);
    return &figure == effort ? FewRunsMarked(text, statistics) : text;
}

std::string FewRunsNote(CWording words) {
    return std::string(FEW_RUNS_MARK) + words(ToTranslate(" Rechenaufwand unzuverlässig: unter ")) +
           std::to_string(FEW_SUCCESSFUL_RUNS) + words(ToTranslate(" Erfolgen oder ")) +
           std::to_string(FEW_RUNS) + words(ToTranslate(" Läufen"));
}
