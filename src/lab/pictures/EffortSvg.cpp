#include "lab/pictures/EffortSvg.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "lab/figures/SvgText.h"
#include "lab/pictures/LabelLayout.h"
#include "lab/pictures/SvgLegend.h"
#include "lab/pictures/TwoAxes.h"

namespace {
constexpr double LEFT = CTwoAxes::LEFT;
constexpr double TOP = CTwoAxes::TOP;
constexpr double PLOT_W = CTwoAxes::PLOT_W;
constexpr double PLOT_H = CTwoAxes::PLOT_H;
constexpr double MARK_R = 5;

struct CRange {
    std::int64_t m_nLeast = std::numeric_limits<std::int64_t>::max();
    std::int64_t m_nMost = 0;

    void Hold(const std::vector<CEffortPoint>& curve) {
        for (const CEffortPoint& point : curve)
            if (point.m_nIndividuals) {
                m_nLeast = std::min(m_nLeast, *point.m_nIndividuals);
                m_nMost = std::max(m_nMost, *point.m_nIndividuals);
            }
    }
    std::int64_t Least() const { return m_nMost > 0 ? m_nLeast : 0; }
};

CTwoAxes IndividualsAxis(const std::vector<CEffortPoint>& curve, EAxisScale scale) {
    CRange range;
    range.Hold(curve);
    return CTwoAxes(range.Least(), range.m_nMost, scale);
}

class CPlot {
public:
    CPlot(const std::vector<CEffortPoint>& curve, EAxisScale scale)
        : m_nGenerations(std::max(curve.empty() ? 1 : curve.back().m_nGeneration, 1)),
          m_Axes(IndividualsAxis(curve, scale)) {}
    // A single generation stands in the middle.
    double X(double generation) const {
        if (m_nGenerations == 1)
            return LEFT + PLOT_W / 2;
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

std::string Axes(const CPlot& plot, CWording words) {
    std::string svg = plot.Axes().Labels();
    // Whole generations only; 1 is labelled once, at the left end.
    const double generationStep = std::max(1.0, NiceStep(plot.Generations()));
    for (double g = generationStep; g <= plot.Generations(); g += generationStep) {
        svg += SvgLine(plot.X(g), TOP + PLOT_H, plot.X(g), TOP + PLOT_H + 5, AXIS_STYLE);
        if (g > 1)
            svg += SvgText(plot.X(g), TOP + PLOT_H + 20, "middle",
                           std::to_string(static_cast<long long>(g)));
    }
    svg += SvgText(plot.X(1), TOP + PLOT_H + 20, "middle", "1");
    return svg + plot.Axes().Frame(words(ToTranslate("Generation")),
                                   words(ToTranslate("Erfolgswahrscheinlichkeit P(M, i)")),
                                   words(ToTranslate("Zu verarbeitende Individuen I(M, i, z)")),
                                   words);
}

// A curve of one point is drawn as a dot, which a polyline would not show.
std::string Curve(const CPoints& points, const char* colour) {
    if (points.size() != 1)
        return SvgPolyline(points, colour);
    return "<circle cx=\"" + SvgNumber(points[0].first) + "\" cy=\"" + SvgNumber(points[0].second) +
           "\" r=\"3\" fill=\"" + colour + "\"/>\n";
}

struct CCurves {
    CPoints m_Probability;
    CPoints m_Individuals;
};

CCurves Curves(const CPlot& plot, const std::vector<CEffortPoint>& curve) {
    CCurves curves;
    for (const CEffortPoint& point : curve) {
        const double x = plot.X(point.m_nGeneration);
        curves.m_Probability.emplace_back(x, plot.YProbability(point.m_SuccessProbability));
        if (point.m_nIndividuals)
            curves.m_Individuals.emplace_back(
                x, plot.YIndividuals(static_cast<double>(*point.m_nIndividuals)));
    }
    return curves;
}

// The label goes where it covers neither curve nor the mark.
std::string Minimum(const CPlot& plot, const std::optional<CEffort>& minimum, CLabelLayout& layout,
                    CWording words) {
    const CBox plotArea = CBox::Of(LEFT, TOP, LEFT + PLOT_W, TOP + PLOT_H);
    if (!minimum) {
        const CLabelText text{words(ToTranslate("Kein Lauf erfolgreich: kein Rechenaufwand"))};
        const CTextPosition at = layout.Place(text, LEFT + PLOT_W / 2, TOP + PLOT_H / 2, plotArea);
        return SvgText(at.m_X, at.m_Y, "start", text.m_Content);
    }
    const double x = plot.X(minimum->m_nGeneration);
    const double y = plot.YIndividuals(static_cast<double>(minimum->m_nIndividuals));
    layout.AvoidBox(CBox::Of(x - MARK_R, y - MARK_R, x + MARK_R, y + MARK_R));
    layout.AvoidLine(x, y, x, TOP + PLOT_H);
    const CLabelText text{words(ToTranslate("Minimum: ")) + Grouped(minimum->m_nIndividuals) +
                              words(ToTranslate(" Individuen (Generation ")) +
                              std::to_string(minimum->m_nGeneration) + ")",
                          13, true};
    const CTextPosition at = layout.Place(text, x, y, plotArea);
    return "<circle cx=\"" + SvgNumber(x) + "\" cy=\"" + SvgNumber(y) + "\" r=\"" +
           SvgNumber(MARK_R) + "\" fill=\"none\" stroke=\"" + INDIVIDUALS_COLOUR +
           "\" stroke-width=\"2\"/>\n" +
           SvgLine(x, y, x, TOP + PLOT_H,
                   "stroke=\"" + std::string(INDIVIDUALS_COLOUR) +
                       "\" stroke-width=\"1\" stroke-dasharray=\"4 3\"") +
           SvgText(at.m_X, at.m_Y, "start", text.m_Content,
                   SvgFill(INDIVIDUALS_COLOUR) + " font-weight=\"bold\"");
}

std::string Legend(CWording words) {
    CSvgLegend legend(LEFT, LEFT + PLOT_W, 44);
    legend.AddLine("stroke=\"" + std::string(RATE_COLOUR) + "\" stroke-width=\"2\"",
                   words(ToTranslate("P(M, i): Anteil der Läufe, gelöst bis Generation i")));
    legend.AddLine("stroke=\"" + std::string(INDIVIDUALS_COLOUR) + "\" stroke-width=\"2\"",
                   words(ToTranslate("I(M, i, z): Individuen für z = 99 %")));
    return legend.Svg();
}
} // namespace

std::string EffortSvg(const std::vector<CEffortPoint>& curve, const std::optional<CEffort>& minimum,
                      EAxisScale scale, CWording words) {
    const CPlot plot(curve, scale);
    const CCurves curves = Curves(plot, curve);
    CLabelLayout layout;
    layout.AvoidPolyline(curves.m_Probability);
    layout.AvoidPolyline(curves.m_Individuals);
    std::string svg = SvgStart(CTwoAxes::WIDTH, CTwoAxes::HEIGHT) + Legend(words) +
                      Axes(plot, words) + Curve(curves.m_Probability, RATE_COLOUR);
    if (!curves.m_Individuals.empty())
        svg += Curve(curves.m_Individuals, INDIVIDUALS_COLOUR);
    return svg + Minimum(plot, minimum, layout, words) + "</svg>\n";
}

std::string EffortSvg(const std::vector<CEffortPoint>& curve, const std::optional<CEffort>& minimum,
                      CWording words) {
    return EffortSvg(curve, minimum, EffortScale({curve}), words);
}

EAxisScale EffortScale(const std::vector<std::vector<CEffortPoint>>& curves) {
    CRange range;
    for (const std::vector<CEffortPoint>& curve : curves)
        range.Hold(curve);
    return AxisScale(range.Least(), range.m_nMost);
}

std::string EffortCsv(const std::vector<CEffortPoint>& curve) {
    std::string csv = "generation,success_probability,individuals\n";
    for (const CEffortPoint& point : curve)
        csv += std::to_string(point.m_nGeneration) + ',' +
               nlohmann::json(point.m_SuccessProbability).dump() + ',' +
               (point.m_nIndividuals ? std::to_string(*point.m_nIndividuals) : "") + '\n';
    return csv;
}
