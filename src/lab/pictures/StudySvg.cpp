#include "lab/pictures/StudySvg.h"

std::string StudySvg(const std::vector<CVaried>& varied, const CSettingFigures& figures,
                     CWording words) {
    if (varied.size() == 1)
        return StudyBarsSvg(varied[0], figures, words);
    if (varied.size() == 2)
        return StudyGridSvg(varied[0], varied[1], figures, words);
    return {};
}
