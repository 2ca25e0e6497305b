#include <algorithm>

#include "lab/StudySvg.h"
#include "lab/SvgText.h"
#include "lab/TwoAxes.h"

namespace {
constexpr double LEFT = CTwoAxes::LEFT;
constexpr double TOP = CTwoAxes::TOP;
constexpr double PLOT_W = CTwoAxes::PLOT_W;
constexpr double PLOT_H = CTwoAxes::PLOT_H;
const char* const BAR_FILL = "#a9c4ec";
// A white edge keeps a label readable over the bars and whiskers it crosses.
const char* const HALO = " stroke=\"white\" stroke-width=\"3\" paint-order=\"stroke\"";

class CBarPlot {
public:
    CBarPlot(std::size_t values, std::int64_t mostIndividuals)
        : m_Slot(PLOT_W / static_cast<double>(std::max<std::size_t>(values, 1))),
          m_Axes(mostIndividuals) {}
    double X(std::size_t k) const { return LEFT + (static_cast<double>(k) + 0.5) * m_Slot; }
    double BarWidth() const { return std::min(60.0, 0.6 * m_Slot); }
    static double YRate(double rate) { return CTwoAxes::YRate(rate); }
    double YEffort(double individuals) const { return m_Axes.YIndividuals(individuals); }
    const CTwoAxes& Axes() const { return m_Axes; }

private:
    double m_Slot;
    CTwoAxes m_Axes;
};

std::string Axes(const CBarPlot& plot, const CVaried& varied) {
    std::string svg = plot.Axes().Labels();
    for (std::size_t k = 0; k < varied.m_Values.size(); ++k)
        svg += SvgText(plot.X(k), TOP + PLOT_H + 20, "middle",
                       VariedValueText(*varied.m_pParameter, varied.m_Values[k]));
    return svg + CTwoAxes::Frame(varied.m_pParameter->m_Title, "Erfolgsrate mit 95 %-Intervall",
                                 "Rechenaufwand (Individuen)");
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
                             SvgFill(INDIVIDUALS_COLOUR) + HALO);
            continue;
        }
        const double y = plot.YEffort(static_cast<double>(effort->m_nIndividuals));
        points += SvgNumber(x) + "," + SvgNumber(y) + " ";
        marks += "<circle class=\"effort\" cx=\"" + SvgNumber(x) + "\" cy=\"" + SvgNumber(y) +
                 "\" r=\"4\" fill=\"" + INDIVIDUALS_COLOUR + "\"/>\n";
        marks += SvgText(x + 7, y - 8, "start", Grouped(effort->m_nIndividuals),
                         SvgFill(INDIVIDUALS_COLOUR) + " font-size=\"11\"" + HALO);
    }
    std::string svg;
    if (!points.empty())
        svg += "<polyline fill=\"none\" stroke=\"" + std::string(INDIVIDUALS_COLOUR) +
               "\" stroke-width=\"2\" points=\"" + points + "\"/>\n";
    return svg + marks;
}

std::string Legend() {
    std::string svg = "<rect x=\"" + SvgNumber(LEFT) + "\" y=\"32\" width=\"24\" height=\"14\" " +
                      "fill=\"" + BAR_FILL + "\" stroke=\"" + RATE_COLOUR + "\"/>\n";
    svg += SvgText(LEFT + 32, 44, "start", "Erfolgsrate, Strich: 95 %-Intervall nach Wilson");
    svg += SvgLine(LEFT + 370, 39, LEFT + 400, 39,
                   "stroke=\"" + std::string(INDIVIDUALS_COLOUR) + "\" stroke-width=\"2\"");
    svg += SvgText(LEFT + 408, 44, "start", "Rechenaufwand: Individuen für z = 99 %");
    return svg;
}
} // namespace

std::string StudyBarsSvg(const CVaried& varied, const CSettingFigures& figures) {
    std::int64_t most = 0;
    for (const auto& setting : figures)
        if (setting && setting->m_Effort)
            most = std::max(most, setting->m_Effort->m_nIndividuals);
    const CBarPlot plot(varied.m_Values.size(), most);
    std::string bars;
    for (std::size_t k = 0; k < figures.size(); ++k)
        if (figures[k])
            bars += Bar(plot, k, *figures[k]);
    return SvgStart(CTwoAxes::WIDTH, CTwoAxes::HEIGHT) + Legend() + Axes(plot, varied) + bars +
           Effort(plot, figures) + "</svg>\n";
}
