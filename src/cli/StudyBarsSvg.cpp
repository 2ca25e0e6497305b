#include <algorithm>
#include <cmath>

#include "cli/StudySvg.h"
#include "cli/SvgText.h"

namespace {
constexpr double WIDTH = 860;
constexpr double HEIGHT = 520;
constexpr double LEFT = 90;
constexpr double RIGHT = 130;
constexpr double TOP = 70;
constexpr double BOTTOM = 80;
constexpr double PLOT_W = WIDTH - LEFT - RIGHT;
constexpr double PLOT_H = HEIGHT - TOP - BOTTOM;
const char* const RATE_COLOUR = "#1f5fbf";
const char* const BAR_FILL = "#a9c4ec";
const char* const EFFORT_COLOUR = "#c0392b";
// A white edge keeps a label readable over the bars and whiskers it crosses.
const char* const HALO = " stroke=\"white\" stroke-width=\"3\" paint-order=\"stroke\"";

class CBarPlot {
public:
    CBarPlot(std::size_t values, double effortTop)
        : m_Slot(PLOT_W / static_cast<double>(std::max<std::size_t>(values, 1))),
          m_EffortTop(effortTop) {}
    double X(std::size_t k) const { return LEFT + (static_cast<double>(k) + 0.5) * m_Slot; }
    double BarWidth() const { return std::min(60.0, 0.6 * m_Slot); }
    static double YRate(double rate) { return TOP + (1 - rate) * PLOT_H; }
    double YEffort(double individuals) const {
        return TOP + (1 - individuals / m_EffortTop) * PLOT_H;
    }

private:
    double m_Slot;
    double m_EffortTop;
};

std::string Axes(const CBarPlot& plot, const CVaried& varied, double step, double top,
                 bool anyEffort) {
    const std::string grid = "stroke=\"#dddddd\" stroke-width=\"1\"";
    const std::string axis = "stroke=\"#333333\" stroke-width=\"1.5\"";
    std::string svg;
    for (int k = 0; k <= 5; ++k) {
        const double y = CBarPlot::YRate(k / 5.0);
        svg += SvgLine(LEFT, y, LEFT + PLOT_W, y, grid);
        svg += SvgText(LEFT - 8, y + 4, "end", std::to_string(k * 20) + " %", SvgFill(RATE_COLOUR));
    }
    if (anyEffort)
        for (double n = 0; n <= top * 1.0000001; n += step)
            svg += SvgText(LEFT + PLOT_W + 8, plot.YEffort(n) + 4, "start",
                           Grouped(static_cast<std::int64_t>(std::llround(n))),
                           SvgFill(EFFORT_COLOUR));
    for (std::size_t k = 0; k < varied.m_Values.size(); ++k)
        svg += SvgText(plot.X(k), TOP + PLOT_H + 20, "middle",
                       VariedValueText(*varied.m_pParameter, varied.m_Values[k]));
    svg += SvgLine(LEFT, TOP, LEFT, TOP + PLOT_H, axis);
    svg += SvgLine(LEFT + PLOT_W, TOP, LEFT + PLOT_W, TOP + PLOT_H, axis);
    svg += SvgLine(LEFT, TOP + PLOT_H, LEFT + PLOT_W, TOP + PLOT_H, axis);
    svg += SvgText(LEFT + PLOT_W / 2, HEIGHT - 22, "middle", varied.m_pParameter->m_Title);
    const std::string middle = SvgNumber(TOP + PLOT_H / 2);
    svg += SvgText(24, TOP + PLOT_H / 2, "middle", "Erfolgsrate mit 95 %-Intervall",
                   SvgFill(RATE_COLOUR) + " transform=\"rotate(-90 24 " + middle + ")\"");
    const std::string right = SvgNumber(WIDTH - 20);
    svg +=
        SvgText(WIDTH - 20, TOP + PLOT_H / 2, "middle", "Rechenaufwand (Individuen)",
                SvgFill(EFFORT_COLOUR) + " transform=\"rotate(90 " + right + " " + middle + ")\"");
    return svg;
}

// The bar from 0 to the rate, the interval as a whisker with caps.
std::string Bar(const CBarPlot& plot, std::size_t k, const CExperimentStatistics& figures) {
    const double x = plot.X(k);
    const double half = plot.BarWidth() / 2;
    const double top = CBarPlot::YRate(figures.m_SuccessRate);
    std::string svg = "<rect class=\"rate\" x=\"" + SvgNumber(x - half) + "\" y=\"" +
                      SvgNumber(top) + "\" width=\"" + SvgNumber(2 * half) + "\" height=\"" +
                      SvgNumber(TOP + PLOT_H - top) + "\" fill=\"" + BAR_FILL + "\" stroke=\"" +
                      RATE_COLOUR + "\"/>\n";
    if (const auto& interval = figures.m_SuccessRateWilson95) {
        const std::string whisker =
            "class=\"interval\" stroke=\"" + std::string(RATE_COLOUR) + "\" stroke-width=\"1.5\"";
        const double low = CBarPlot::YRate(interval->m_Low);
        const double high = CBarPlot::YRate(interval->m_High);
        svg += SvgLine(x, low, x, high, whisker);
        svg += SvgLine(x - half / 2, low, x + half / 2, low, whisker);
        svg += SvgLine(x - half / 2, high, x + half / 2, high, whisker);
    }
    return svg;
}

std::string Effort(const CBarPlot& plot, const CSettingFigures& figures) {
    std::string points;
    std::string marks;
    for (std::size_t k = 0; k < figures.size(); ++k) {
        const double x = plot.X(k);
        if (!figures[k]) {
            marks += SvgText(x, TOP + PLOT_H - 8, "middle", "fehlt", " fill=\"#888888\"");
            continue;
        }
        const auto& effort = figures[k]->m_Effort;
        if (!effort) {
            marks += SvgText(x, TOP + PLOT_H - 8, "middle", "kein Erfolg",
                             SvgFill(EFFORT_COLOUR) + HALO);
            continue;
        }
        const double y = plot.YEffort(static_cast<double>(effort->m_nIndividuals));
        points += SvgNumber(x) + "," + SvgNumber(y) + " ";
        marks += "<circle class=\"effort\" cx=\"" + SvgNumber(x) + "\" cy=\"" + SvgNumber(y) +
                 "\" r=\"4\" fill=\"" + EFFORT_COLOUR + "\"/>\n";
        marks += SvgText(x + 7, y - 8, "start", Grouped(effort->m_nIndividuals),
                         SvgFill(EFFORT_COLOUR) + " font-size=\"11\"" + HALO);
    }
    std::string svg;
    if (!points.empty())
        svg += "<polyline fill=\"none\" stroke=\"" + std::string(EFFORT_COLOUR) +
               "\" stroke-width=\"2\" points=\"" + points + "\"/>\n";
    return svg + marks;
}

std::string Legend() {
    std::string svg = "<rect x=\"" + SvgNumber(LEFT) + "\" y=\"32\" width=\"24\" height=\"14\" " +
                      "fill=\"" + BAR_FILL + "\" stroke=\"" + RATE_COLOUR + "\"/>\n";
    svg += SvgText(LEFT + 32, 44, "start", "Erfolgsrate, Strich: 95 %-Intervall nach Wilson");
    svg += SvgLine(LEFT + 370, 39, LEFT + 400, 39,
                   "stroke=\"" + std::string(EFFORT_COLOUR) + "\" stroke-width=\"2\"");
    svg += SvgText(LEFT + 408, 44, "start", "Rechenaufwand: Individuen für z = 99 %");
    return svg;
}
} // namespace

std::string StudyBarsSvg(const CVaried& varied, const CSettingFigures& figures) {
    std::int64_t most = 0;
    for (const auto& setting : figures)
        if (setting && setting->m_Effort)
            most = std::max(most, setting->m_Effort->m_nIndividuals);
    const double step = NiceStep(static_cast<double>(most));
    const double top = std::max(step, std::ceil(static_cast<double>(most) / step) * step);
    const CBarPlot plot(varied.m_Values.size(), top);
    std::string bars;
    for (std::size_t k = 0; k < figures.size(); ++k)
        if (figures[k])
            bars += Bar(plot, k, *figures[k]);
    return SvgStart(WIDTH, HEIGHT) + Legend() + Axes(plot, varied, step, top, most > 0) + bars +
           Effort(plot, figures) + "</svg>\n";
}
