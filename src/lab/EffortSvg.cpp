#include "lab/EffortSvg.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "lab/SvgText.h"
#include "lab/TwoAxes.h"

namespace {
constexpr double LEFT = CTwoAxes::LEFT;
constexpr double TOP = CTwoAxes::TOP;
constexpr double PLOT_W = CTwoAxes::PLOT_W;
constexpr double PLOT_H = CTwoAxes::PLOT_H;

class CPlot {
public:
    CPlot(std::int32_t generations, const CTwoAxes& axes)
        : m_nGenerations(std::max(generations, 2)), m_Axes(axes) {}
    double X(double generation) const {
        return LEFT + (generation - 1) / (m_nGenerations - 1) * PLOT_W;
    }
    static double YProbability(double p) { return CTwoAxes::YRate(p); }
    double YIndividuals(double n) const { return m_Axes.YIndividuals(n); }
    std::int32_t Generations() const { return m_nGenerations; }
    const CTwoAxes& Axes() const { return m_Axes; }

private:
    std::int32_t m_nGenerations;
    CTwoAxes m_Axes;
};

std::string Axes(const CPlot& plot) {
    std::string svg = plot.Axes().Labels();
    const double generationStep = NiceStep(plot.Generations());
    for (double g = generationStep; g <= plot.Generations(); g += generationStep) {
        svg += SvgLine(plot.X(g), TOP + PLOT_H, plot.X(g), TOP + PLOT_H + 5, AXIS_STYLE);
        svg += SvgText(plot.X(g), TOP + PLOT_H + 20, "middle",
                       std::to_string(static_cast<long long>(g)));
    }
    svg += SvgText(plot.X(1), TOP + PLOT_H + 20, "middle", "1");
    return svg + CTwoAxes::Frame("Generation", "Erfolgswahrscheinlichkeit P(M, i)",
                                 "Zu verarbeitende Individuen I(M, i, z)");
}

std::string Curves(const CPlot& plot, const std::vector<CEffortPoint>& curve) {
    std::string probability;
    std::string individuals;
    for (const CEffortPoint& point : curve) {
        probability += SvgNumber(plot.X(point.m_nGeneration)) + "," +
                       SvgNumber(plot.YProbability(point.m_SuccessProbability)) + " ";
        if (point.m_nIndividuals)
            individuals +=
                SvgNumber(plot.X(point.m_nGeneration)) + "," +
                SvgNumber(plot.YIndividuals(static_cast<double>(*point.m_nIndividuals))) + " ";
    }
    std::string svg = "<polyline fill=\"none\" stroke=\"" + std::string(RATE_COLOUR) +
                      "\" stroke-width=\"2\" points=\"" + probability + "\"/>\n";
    if (!individuals.empty())
        svg += "<polyline fill=\"none\" stroke=\"" + std::string(INDIVIDUALS_COLOUR) +
               "\" stroke-width=\"2\" points=\"" + individuals + "\"/>\n";
    return svg;
}

std::string Minimum(const CPlot& plot, const std::optional<CEffort>& minimum) {
    if (!minimum)
        return SvgText(LEFT + PLOT_W / 2, TOP + PLOT_H / 2, "middle",
                       "Kein Lauf erfolgreich: kein Rechenaufwand");
    const double x = plot.X(minimum->m_nGeneration);
    const double y = plot.YIndividuals(static_cast<double>(minimum->m_nIndividuals));
    // The label stays inside the plot, on the side with more room.
    const bool leftOfPoint = x > LEFT + PLOT_W / 2;
    const double labelY = y > TOP + 30 ? y - 12 : y + 22;
    return "<circle cx=\"" + SvgNumber(x) + "\" cy=\"" + SvgNumber(y) +
           "\" r=\"5\" fill=\"none\" stroke=\"" + INDIVIDUALS_COLOUR + "\" stroke-width=\"2\"/>\n" +
           SvgLine(x, y, x, TOP + PLOT_H,
                   "stroke=\"" + std::string(INDIVIDUALS_COLOUR) +
                       "\" stroke-width=\"1\" stroke-dasharray=\"4 3\"") +
           SvgText(leftOfPoint ? x - 8 : x + 8, labelY, leftOfPoint ? "end" : "start",
                   "Minimum: " + Grouped(minimum->m_nIndividuals) + " Individuen (Generation " +
                       std::to_string(minimum->m_nGeneration) + ")",
                   SvgFill(INDIVIDUALS_COLOUR) + " font-weight=\"bold\"");
}

std::string Legend() {
    std::string svg;
    svg += SvgLine(LEFT, 40, LEFT + 30, 40,
                   "stroke=\"" + std::string(RATE_COLOUR) + "\" stroke-width=\"2\"");
    svg += SvgText(LEFT + 38, 44, "start", "P(M, i): Anteil der Läufe, gelöst bis Generation i");
    svg += SvgLine(LEFT + 380, 40, LEFT + 410, 40,
                   "stroke=\"" + std::string(INDIVIDUALS_COLOUR) + "\" stroke-width=\"2\"");
    svg += SvgText(LEFT + 418, 44, "start", "I(M, i, z): Individuen für z = 99 %");
    return svg;
}
} // namespace

std::string EffortSvg(const std::vector<CEffortPoint>& curve,
                      const std::optional<CEffort>& minimum) {
    std::int64_t most = 0;
    for (const CEffortPoint& point : curve)
        most = std::max(most, point.m_nIndividuals.value_or(0));
    const CPlot plot(curve.empty() ? 1 : curve.back().m_nGeneration, CTwoAxes(most));
    return SvgStart(CTwoAxes::WIDTH, CTwoAxes::HEIGHT) + Legend() + Axes(plot) +
           Curves(plot, curve) + Minimum(plot, minimum) + "</svg>\n";
}

std::string EffortCsv(const std::vector<CEffortPoint>& curve) {
    std::string csv = "generation,success_probability,individuals\n";
    for (const CEffortPoint& point : curve)
        csv += std::to_string(point.m_nGeneration) + ',' +
               nlohmann::json(point.m_SuccessProbability).dump() + ',' +
               (point.m_nIndividuals ? std::to_string(*point.m_nIndividuals) : "") + '\n';
    return csv;
}
