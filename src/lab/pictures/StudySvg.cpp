#include "lab/pictures/StudySvg.h"

#include <algorithm>

#include "lab/figures/FewRunsMark.h"
#include "lab/figures/SvgText.h"

std::string StudySvg(const std::vector<CVaried>& varied, const CSettingFigures& figures,
                     CWording words) {
    if (varied.size() == 1)
        return StudyBarsSvg(varied[0], figures, words);
    if (varied.size() == 2)
        return StudyGridSvg(varied[0], varied[1], figures, words);
    return {};
}

bool AnyFewRuns(const CSettingFigures& figures) {
    return std::any_of(figures.begin(), figures.end(),
                       [](const auto& setting) { return setting && FewRunsEffort(*setting); });
}

std::string FewRunsFootnote(double height, CWording words) {
    return SvgText(20, height + 14, "start", FewRunsNote(words), " font-size=\"12\"");
}
