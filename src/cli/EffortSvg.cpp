#include "cli/EffortSvg.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "cli/SvgText.h"

namespace {
constexpr double WIDTH = 860;
constexpr double HEIGHT = 520;
constexpr double LEFT = 90;
constexpr double RIGHT = 130;
constexpr double TOP = 70;
constexpr double BOTTOM = 70;
constexpr double PLOT_W = WIDTH - LEFT - RIGHT;
constexpr double PLOT_H = HEIGHT - TOP - BOTTOM;
const char* const P_COLOUR = "#1f5fbf";
const char* const I_COLOUR = "#c0392b";

class CPlot {
public:
    CPlot(std::int32_t generations, double individualsTop)
        : m_nGenerations(std::max(generations, 2)), m_IndividualsTop(individualsTop) {}
    double X(double generation) const {
        return LEFT + (generation - 1) / (m_nGenerations - 1) * PLOT_W;
    }
    double YProbability(double p) const { return TOP + (1 - p) * PLOT_H; }
    double YIndividuals(double n) const { return TOP + (1 - n / m_IndividualsTop) * PLOT_H; }
    std::int32_t Generations() const { return m_nGenerations; }

private:
    std::int32_t m_nGenerations;
    double m_IndividualsTop;
};

std::string Axes(const CPlot& plot, double individualsStep, double individualsTop, bool anyI) {
    const std::string grid = "stroke=\"#dddddd\" stroke-width=\"1\"";
    const std::string axis = "stroke=\"#333333\" stroke-width=\"1.5\"";
    std::string svg;
    for (int k = 0; k <= 5; ++k) {
        const double y = plot.YProbability(k / 5.0);
        svg += SvgLine(LEFT, y, LEFT + PLOT_W, y, grid);
        svg += SvgText(LEFT - 8, y + 4, "end", std::to_string(k * 20) + " %", SvgFill(P_COLOUR));
    }
    if (anyI)
        for (double n = 0; n <= individualsTop * 1.0000001; n += individualsStep)
            svg += SvgText(LEFT + PLOT_W + 8, plot.YIndividuals(n) + 4, "start",
                           Grouped(static_cast<std::int64_t>(std::llround(n))), SvgFill(I_COLOUR));
    const double generationStep = NiceStep(plot.Generations());
    for (double g = generationStep; g <= plot.Generations(); g += generationStep) {
        svg += SvgLine(plot.X(g), TOP + PLOT_H, plot.X(g), TOP + PLOT_H + 5, axis);
        svg += SvgText(plot.X(g), TOP + PLOT_H + 20, "middle",
                       std::to_string(static_cast<long long>(g)));
    }
    svg += SvgText(plot.X(1), TOP + PLOT_H + 20, "middle", "1");
    svg += SvgLine(LEFT, TOP, LEFT, TOP + PLOT_H, axis);
    svg += SvgLine(LEFT + PLOT_W, TOP, LEFT + PLOT_W, TOP + PLOT_H, axis);
    svg += SvgLine(LEFT, TOP + PLOT_H, LEFT + PLOT_W, TOP + PLOT_H, axis);
    svg += SvgText(LEFT + PLOT_W / 2, HEIGHT - 22, "middle", "Generation");
    const std::string middle = SvgNumber(TOP + PLOT_H / 2);
    svg += SvgText(24, TOP + PLOT_H / 2, "middle", "Erfolgswahrscheinlichkeit P(M, i)",
                   SvgFill(P_COLOUR) + " transform=\"rotate(-90 24 " + middle + ")\"");
    const std::string right = SvgNumber(WIDTH - 20);
    svg += SvgText(WIDTH - 20, TOP + PLOT_H / 2, "middle", "Zu verarbeitende Individuen I(M, i, z)",
                   SvgFill(I_COLOUR) + " transform=\"rotate(90 " + right + " " + middle + ")\"");
    return svg;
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
    std::string svg = "<polyline fill=\"none\" stroke=\"" + std::string(P_COLOUR) +
                      "\" stroke-width=\"2\" points=\"" + probability + "\"/>\n";
    if (!individuals.empty())
        svg += "<polyline fill=\"none\" stroke=\"" + std::string(I_COLOUR) +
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
           "\" r=\"5\" fill=\"none\" stroke=\"" + I_COLOUR + "\" stroke-width=\"2\"/>\n" +
           SvgLine(x, y, x, TOP + PLOT_H,
                   "stroke=\"" + std::string(I_COLOUR) +
                       "\" stroke-width=\"1\" stroke-dasharray=\"4 3\"") +
           SvgText(leftOfPoint ? x - 8 : x + 8, labelY, leftOfPoint ? "end" : "start",
                   "Minimum: " + Grouped(minimum->m_nIndividuals) + " Individuen (Generation " +
                       std::to_string(minimum->m_nGeneration) + ")",
                   SvgFill(I_COLOUR) + " font-weight=\"bold\"");
}

std::string Legend() {
    std::string svg;
    svg += SvgLine(LEFT, 40, LEFT + 30, 40,
                   "stroke=\"" + std::string(P_COLOUR) + "\" stroke-width=\"2\"");
    svg += SvgText(LEFT + 38, 44, "start", "P(M, i): Anteil der Läufe, gelöst bis Generation i");
    svg += SvgLine(LEFT + 380, 40, LEFT + 410, 40,
                   "stroke=\"" + std::string(I_COLOUR) + "\" stroke-width=\"2\"");
    svg += SvgText(LEFT + 418, 44, "start", "I(M, i, z): Individuen für z = 99 %");
    return svg;
}
} // namespace

std::string EffortSvg(const std::vector<CEffortPoint>& curve,
                      const std::optional<CEffort>& minimum) {
    std::int64_t most = 0;
    for (const CEffortPoint& point : curve)
        most = std::max(most, point.m_nIndividuals.value_or(0));
    const double step = NiceStep(static_cast<double>(most));
    const double top = std::max(step, std::ceil(static_cast<double>(most) / step) * step);
    const CPlot plot(curve.empty() ? 1 : curve.back().m_nGeneration, top);
    return SvgStart(WIDTH, HEIGHT) + Legend() + Axes(plot, step, top, most > 0) +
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
