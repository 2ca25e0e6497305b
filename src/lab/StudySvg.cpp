#include "lab/StudySvg.h"

std::string StudySvg(const std::vector<CVaried>& varied, const CSettingFigures& figures) {
    if (varied.size() == 1)
        return StudyBarsSvg(varied[0], figures);
    if (varied.size() == 2)
        return StudyGridSvg(varied[0], varied[1], figures);
    return {};
}
