#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "lab/figures/FewRunsMark.h"
#include "lab/figures/FigureTable.h"
#include "lab/figures/StatisticsSummary.h"
#include "lab/figures/SvgText.h"
#include "lab/pictures/StudySvg.h"
#include "lab/pictures/SvgLegend.h"
#include "lab/study/StudyOutcomes.h"

namespace {
// The least width; a wider interval widens every cell.
constexpr double CELL_W = 110;
constexpr double CELL_H = 64;
constexpr double INTERVAL_SIZE = 10;
constexpr double LEFT = 160;
constexpr double TOP = 70;
constexpr double BOTTOM = 70;
constexpr double SCALE_W = 150; // the colour bar with its gap and labels
constexpr double SCALE_GAP = 30;
constexpr double SCALE_MIN_H = 150;
constexpr double MIN_WIDTH = 640;
// The colours of success rates 0 and 1; the rates between mix them linearly,
// as the scale's gradient does.
constexpr std::array<int, 3> NO_SUCCESS = {247, 251, 255};
constexpr std::array<int, 3> ALL_SUCCESS = {8, 81, 156};
// Above this rate the cell is dark enough for white text.
constexpr double WHITE_TEXT_RATE = 0.55;
// The frame of the setting of least effort, inside its cell.
constexpr double LEAST_FRAME_W = 4;
const char* const LEAST_FRAME = "fill=\"none\" stroke=\"#e67e22\" stroke-width=\"4\"";

std::string Hex(const std::array<int, 3>& rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    return text;
}

std::string RateColour(double rate) {
    std::array<int, 3> rgb{};
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] =
            static_cast<int>(std::lround(NO_SUCCESS[i] + rate * (ALL_SUCCESS[i] - NO_SUCCESS[i])));
    return Hex(rgb);
}

std::string Rect(double x, double y, double w, double h, const std::string& attributes) {
    return "<rect x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) + "\" width=\"" + SvgNumber(w) +
           "\" height=\"" + SvgNumber(h) + "\" " + attributes + "/>\n";
}

// The effort's interval, its numbers grouped as the effort's; empty without an effort.
std::string IntervalText(const CExperimentStatistics& figures) {
    if (!figures.m_Effort)
        return {};
    return ScreenText(Figure("effort_interval95"), figures);
}

// Wide enough for every interval inside the frame of least effort.
double CellWidth(const CSettingFigures& figures) {
    double width = CELL_W;
    for (const auto& setting : figures)
        if (setting)
            width = std::max(width,
                             TextWidth(IntervalText(*setting), INTERVAL_SIZE) + 4 * LEAST_FRAME_W);
    return std::ceil(width);
}

std::string Cell(double x, double y, double cellW,
                 const std::optional<CExperimentStatistics>& figures, CWording words) {
    const double cx = x + cellW / 2;
    if (!figures)
        return Rect(x, y, cellW, CELL_H, "class=\"cell\" fill=\"#eeeeee\" stroke=\"white\"") +
               SvgText(cx, y + CELL_H / 2 + 5, "middle", words(ToTranslate("fehlt")),
                       " fill=\"#888888\"");
    const double rate = figures->m_SuccessRate;
    const std::string ink = SvgFill(rate > WHITE_TEXT_RATE ? "white" : "black");
    const auto& effort = figures->m_Effort;
    std::string svg =
        Rect(x, y, cellW, CELL_H,
             "class=\"cell\" fill=\"" + RateColour(rate) + "\" stroke=\"white\"") +
        SvgText(cx, y + 23, "middle",
                effort ? FewRunsMarked(Grouped(effort->m_nIndividuals), *figures) : "–",
                ink + " font-size=\"15\" font-weight=\"bold\"");
    if (effort)
        svg += SvgText(cx, y + 38, "middle", IntervalText(*figures),
                       ink + " font-size=\"" + SvgNumber(INTERVAL_SIZE) + "\"");
    return svg + SvgText(cx, y + 54, "middle", GermanPercent(rate, DecimalMark(words)),
                         ink + " font-size=\"11\"");
}

// Every cell of the fewest individuals: the summary names the first, but a
// tie has no winner.
std::vector<std::size_t> LeastEffortCells(const CSettingFigures& figures) {
    std::optional<std::size_t> least;
    for (std::size_t k = 0; k < figures.size(); ++k)
        if (figures[k] && LessEffort(*figures[k], least ? &*figures[*least] : nullptr))
            least = k;
    std::vector<std::size_t> cells;
    for (std::size_t k = 0; least && k < figures.size(); ++k)
        if (figures[k] && figures[k]->m_Effort &&
            figures[k]->m_Effort->m_nIndividuals == figures[*least]->m_Effort->m_nIndividuals)
            cells.push_back(k);
    return cells;
}

std::string LeastEffortFrame(double x, double y, double cellW) {
    const double inset = LEAST_FRAME_W / 2;
    return Rect(x + inset, y + inset, cellW - LEAST_FRAME_W, CELL_H - LEAST_FRAME_W,
                "class=\"least\" " + std::string(LEAST_FRAME));
}

// The colours' meaning beside the grid, from 0 % at the bottom to 100 % at the top.
std::string Scale(double x, double height, CWording words) {
    std::string svg = "<defs><linearGradient id=\"erfolgsrate\" x1=\"0\" y1=\"1\" x2=\"0\" "
                      "y2=\"0\"><stop offset=\"0\" stop-color=\"" +
                      Hex(NO_SUCCESS) + "\"/><stop offset=\"1\" stop-color=\"" + Hex(ALL_SUCCESS) +
                      "\"/></linearGradient></defs>\n";
    svg += Rect(x, TOP, 20, height, "fill=\"url(#erfolgsrate)\" stroke=\"#333333\"");
    for (int k = 0; k <= 4; ++k)
        svg += SvgText(x + 28, TOP + (1 - k / 4.0) * height + 4, "start",
                       std::to_string(k * 25) + " %");
    svg += SvgText(x, TOP - 12, "start", words(ToTranslate("Erfolgsrate")));
    return svg;
}
} // namespace

std::string StudyGridSvg(const CVaried& rows, const CVaried& columns,
                         const CSettingFigures& figures, CWording words) {
    const std::size_t rowCount = rows.m_Values.size();
    const std::size_t columnCount = columns.m_Values.size();
    const double cellW = CellWidth(figures);
    const double gridW = cellW * static_cast<double>(columnCount);
    const double gridH = CELL_H * static_cast<double>(rowCount);
    const double scaleH = std::max(gridH, SCALE_MIN_H);
    const std::string columnsTitle = words(columns.m_pParameter->m_Title);
    // The colour bar stands right of the grid and of the title under it.
    const double scaleX =
        std::max(LEFT + gridW, LEFT + gridW / 2 + TextWidth(columnsTitle, 13) / 2) + SCALE_GAP;
    const std::string title =
        words(ToTranslate("Rechenaufwand je Einstellung (Individuen für z = 99 %, "
                          "darunter 95 %-Intervall), Farbe: Erfolgsrate"));
    // Wide enough for the title, 20 from either edge.
    const double width = std::max(
        {scaleX - SCALE_GAP + SCALE_W, MIN_WIDTH, std::ceil(TextWidth(title, 13, true)) + 40});
    const double height = TOP + scaleH + BOTTOM;
    const bool fewRuns = AnyFewRuns(figures);
    std::string svg = SvgStart(width, height + (fewRuns ? FOOTNOTE_H : 0));
    if (fewRuns)
        svg += FewRunsFootnote(height, words);
    svg += SvgText(20, 30, "start", title, " font-weight=\"bold\"");
    for (std::size_t r = 0; r < rowCount; ++r) {
        const double y = TOP + CELL_H * static_cast<double>(r);
        svg += SvgText(LEFT - 10, y + CELL_H / 2 + 5, "end",
                       VariedValueText(*rows.m_pParameter, rows.m_Values[r]));
        for (std::size_t c = 0; c < columnCount; ++c)
            svg += Cell(LEFT + cellW * static_cast<double>(c), y, cellW,
                        figures[r * columnCount + c], words);
    }
    if (const std::vector<std::size_t> least = LeastEffortCells(figures); !least.empty()) {
        for (const std::size_t cell : least)
            svg += LeastEffortFrame(LEFT + cellW * static_cast<double>(cell % columnCount),
                                    TOP + CELL_H * static_cast<double>(cell / columnCount), cellW);
        CSvgLegend key(20, width - 20, 52);
        key.AddBox(LEAST_FRAME, words(ToTranslate("Rahmen: geringster Rechenaufwand")));
        svg += key.Svg();
    }
    for (std::size_t c = 0; c < columnCount; ++c)
        svg += SvgText(LEFT + cellW * (static_cast<double>(c) + 0.5), TOP + gridH + 20, "middle",
                       VariedValueText(*columns.m_pParameter, columns.m_Values[c]));
    svg += SvgText(LEFT + gridW / 2, TOP + gridH + 48, "middle", columnsTitle);
    const std::string middle = SvgNumber(TOP + gridH / 2);
    svg += SvgText(24, TOP + gridH / 2, "middle", words(rows.m_pParameter->m_Title),
                   " transform=\"rotate(-90 24 " + middle + ")\"");
    return svg + Scale(scaleX, scaleH, words) + "</svg>\n";
}
