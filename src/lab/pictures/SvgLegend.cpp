#include "lab/pictures/SvgLegend.h"

#include "lab/figures/SvgText.h"

namespace {
constexpr double LINE_W = 30;
constexpr double BOX_W = 24;
constexpr double BOX_H = 14;
constexpr double TEXT_GAP = 8;
constexpr double ENTRY_GAP = 28;
constexpr double ROW_H = 18;
} // namespace

void CSvgLegend::AddLine(const std::string& style, const std::string& text) {
    m_Entries.push_back({true, style, text});
}

void CSvgLegend::AddBox(const std::string& attributes, const std::string& text) {
    m_Entries.push_back({false, attributes, text});
}

std::string CSvgLegend::Svg() const {
    // Each entry's row and its left edge there, rows counted from the top.
    std::vector<std::pair<int, double>> places;
    int row = 0;
    double x = m_Left;
    for (const CEntry& entry : m_Entries) {
        const double width =
            (entry.m_bLine ? LINE_W : BOX_W) + TEXT_GAP + TextWidth(entry.m_Text, 13);
        if (x > m_Left && x + width > m_Right) {
            ++row;
            x = m_Left;
        }
        places.emplace_back(row, x);
        x += width + ENTRY_GAP;
    }
    std::string svg;
    for (std::size_t k = 0; k < m_Entries.size(); ++k) {
        const CEntry& entry = m_Entries[k];
        const auto [entryRow, left] = places[k];
        const double baseline = m_LastBaseline - ROW_H * (row - entryRow);
        if (entry.m_bLine)
            svg += SvgLine(left, baseline - 4, left + LINE_W, baseline - 4, entry.m_Style);
        else
            svg += "<rect x=\"" + SvgNumber(left) + "\" y=\"" + SvgNumber(baseline - 12) +
                   "\" width=\"" + SvgNumber(BOX_W) + "\" height=\"" + SvgNumber(BOX_H) + "\" " +
                   entry.m_Style + "/>\n";
        svg += SvgText(left + (entry.m_bLine ? LINE_W : BOX_W) + TEXT_GAP, baseline, "start",
                       entry.m_Text);
    }
    return svg;
}
