#include <algorithm>
#include <limits>

#include "lab/figures/FewRunsMark.h"
#include "lab/figures/SvgText.h"
#include "lab/pictures/LabelLayout.h"
#include "lab/pictures/StudySvg.h"
#include "lab/pictures/SvgLegend.h"
#include "lab/pictures/TwoAxes.h"

namespace {
constexpr double LEFT = CTwoAxes::LEFT;
constexpr double TOP = CTwoAxes::TOP;
constexpr double PLOT_W = CTwoAxes::PLOT_W;
constexpr double PLOT_H = CTwoAxes::PLOT_H;
constexpr double EFFORT_R = 4;
constexpr double EFFORT_CAP = 4;
// How far from its point an effort's label may go before it is left out.
constexpr double LABEL_REACH_X = 70;
constexpr double LABEL_REACH_Y = 80;
// How far above its slot's whisker a note may go before it takes a smaller size.
constexpr double NOTE_REACH = 40;
const char* const BAR_FILL = "#a9c4ec";
// A white edge keeps a label readable over the grid lines behind it.
const char* const HALO = " stroke=\"white\" stroke-width=\"3\" paint-order=\"stroke\"";
const char* const OPEN_END = " stroke-dasharray=\"3 3\"";

// The right axis holds every effort and every finite end of its interval.
CTwoAxes EffortAxis(const CSettingFigures& figures) {
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    std::int64_t most = 0;
    const auto hold = [&](std::optional<std::int64_t> individuals) {
        if (individuals) {
            least = std::min(least, *individuals);
            most = std::max(most, *individuals);
        }
    };
    for (const auto& setting : figures)
        if (setting && setting->m_Effort) {
            hold(setting->m_Effort->m_nIndividuals);
            if (const auto& interval = setting->m_EffortInterval95) {
                hold(interval->m_nLow);
                hold(interval->m_nHigh);
            }
        }
    return CTwoAxes(most > 0 ? least : 0, most);
}

class CBarPlot {
public:
    CBarPlot(std::size_t values, const CTwoAxes& axes)
        : m_Slot(PLOT_W / static_cast<double>(std::max<std::size_t>(values, 1))), m_Axes(axes) {}
    double X(std::size_t k) const { return LEFT + (static_cast<double>(k) + 0.5) * m_Slot; }
    // The effort stands beside the rate's whisker, inside the bar.
    double XEffort(std::size_t k) const { return X(k) + 0.35 * BarWidth(); }
    double Slot() const { return m_Slot; }
    double BarWidth() const { return std::min(60.0, 0.6 * m_Slot); }
    static double YRate(double rate) { return CTwoAxes::YRate(rate); }
    double YEffort(double individuals) const { return m_Axes.YIndividuals(individuals); }
    const CTwoAxes& Axes() const { return m_Axes; }

private:
    double m_Slot;
    CTwoAxes m_Axes;
};

bool LabelsFit(const CBarPlot& plot, const std::vector<std::string>& texts, std::size_t every) {
    for (std::size_t k = every; k < texts.size(); k += every)
        if ((TextWidth(texts[k - every], 13) + TextWidth(texts[k], 13)) / 2 + 8 >
            plot.X(k) - plot.X(k - every))
            return false;
    return true;
}

// Every value's label where they fit side by side, else every second, third, …
std::string ValueLabels(const CBarPlot& plot, const CVaried& varied) {
    std::vector<std::string> texts;
    for (std::int32_t value : varied.m_Values)
        texts.push_back(VariedValueText(*varied.m_pParameter, value));
    std::size_t every = 1;
    while (every < texts.size() && !LabelsFit(plot, texts, every))
        ++every;
    std::string svg;
    for (std::size_t k = 0; k < texts.size(); k += every)
        svg += SvgText(plot.X(k), TOP + PLOT_H + 20, "middle", texts[k]);
    return svg;
}

std::string Axes(const CBarPlot& plot, const CVaried& varied, CWording words) {
    return plot.Axes().Labels() + ValueLabels(plot, varied) +
           plot.Axes().Frame(words(varied.m_pParameter->m_Title),
                             words(ToTranslate("Erfolgsrate mit 95 %-Intervall")),
                             words(ToTranslate("Rechenaufwand (Individuen)")), words);
}

// A vertical whisker with caps at its ends, kept clear of labels.
std::string Whisker(double x, double y1, double y2, double cap, const std::string& style,
                    CLabelLayout& layout) {
    layout.AvoidLine(x, y1, x, y2);
    layout.AvoidLine(x - cap, y1, x + cap, y1);
    layout.AvoidLine(x - cap, y2, x + cap, y2);
    return SvgLine(x, y1, x, y2, style) + SvgLine(x - cap, y1, x + cap, y1, style) +
           SvgLine(x - cap, y2, x + cap, y2, style);
}

// The bar from 0 to the rate, the interval as a whisker with caps.
std::string Bar(const CBarPlot& plot, std::size_t k, const CExperimentStatistics& figures,
                CLabelLayout& layout) {
    const double x = plot.X(k);
    const double half = plot.BarWidth() / 2;
    const double top = CBarPlot::YRate(figures.m_SuccessRate);
    // A label may lie on a bar but not across its edges.
    layout.AvoidPolyline(
        {{x - half, TOP + PLOT_H}, {x - half, top}, {x + half, top}, {x + half, TOP + PLOT_H}});
    std::string svg = "<rect class=\"rate\" x=\"" + SvgNumber(x - half) + "\" y=\"" +
                      SvgNumber(top) + "\" width=\"" + SvgNumber(2 * half) + "\" height=\"" +
                      SvgNumber(TOP + PLOT_H - top) + "\" fill=\"" + BAR_FILL + "\" stroke=\"" +
                      RATE_COLOUR + "\"/>\n";
    if (const auto& interval = figures.m_SuccessRateWilson95)
        svg += Whisker(
            x, CBarPlot::YRate(interval->m_Low), CBarPlot::YRate(interval->m_High), half / 2,
            "class=\"interval\" stroke=\"" + std::string(RATE_COLOUR) + "\" stroke-width=\"1.5\"",
            layout);
    return svg;
}

// From the effort to an end of its interval; an end without a finite value
// is open: dashed to the plot's edge, without a cap.
std::string EffortWhiskerEnd(double x, double y, std::optional<double> end, double edge,
                             CLabelLayout& layout) {
    const std::string style = "class=\"effort-interval\" stroke=\"" +
                              std::string(INDIVIDUALS_COLOUR) + "\" stroke-width=\"1.5\"";
    layout.AvoidLine(x, y, x, end.value_or(edge));
    if (!end)
        return SvgLine(x, y, x, edge, style + OPEN_END);
    layout.AvoidLine(x - EFFORT_CAP, *end, x + EFFORT_CAP, *end);
    return (SvgNumber(*end) == SvgNumber(y) ? "" : SvgLine(x, y, x, *end, style)) +
           SvgLine(x - EFFORT_CAP, *end, x + EFFORT_CAP, *end, style);
}

struct CEffortMarks {
    std::string m_Svg;
    bool m_bOpenEnd = false;
};

CEffortMarks Effort(const CBarPlot& plot, const CSettingFigures& figures, CLabelLayout& layout) {
    CPoints points;
    std::string whiskers;
    std::string circles;
    bool openEnd = false;
    for (std::size_t k = 0; k < figures.size(); ++k) {
        if (!figures[k] || !figures[k]->m_Effort)
            continue;
        const double x = plot.XEffort(k);
        const double y = plot.YEffort(static_cast<double>(figures[k]->m_Effort->m_nIndividuals));
        points.emplace_back(x, y);
        if (const auto& interval = figures[k]->m_EffortInterval95) {
            const auto end = [&](std::optional<std::int64_t> individuals) -> std::optional<double> {
                if (!individuals)
                    return std::nullopt;
                return plot.YEffort(static_cast<double>(*individuals));
            };
            whiskers += EffortWhiskerEnd(x, y, end(interval->m_nHigh), TOP, layout) +
                        EffortWhiskerEnd(x, y, end(interval->m_nLow), TOP + PLOT_H, layout);
            openEnd = openEnd || !interval->m_nLow || !interval->m_nHigh;
        }
        layout.AvoidBox(CBox::Of(x - EFFORT_R, y - EFFORT_R, x + EFFORT_R, y + EFFORT_R));
        circles += "<circle class=\"effort\" cx=\"" + SvgNumber(x) + "\" cy=\"" + SvgNumber(y) +
                   "\" r=\"" + SvgNumber(EFFORT_R) + "\" fill=\"" + INDIVIDUALS_COLOUR + "\"/>\n";
    }
    layout.AvoidPolyline(points);
    const std::string line = points.empty() ? "" : SvgPolyline(points, INDIVIDUALS_COLOUR);
    return {whiskers + line + circles, openEnd};
}

// As wide as the slot, or as the text with its margins, inside the plot,
// from that height down.
CBox Column(const CBarPlot& plot, double x, double top, const CLabelText& text) {
    const double width =
        std::max(plot.Slot(), TextWidth(text.m_Content, text.m_FontSize, text.m_bBold) + 10);
    const double left = std::clamp(x - width / 2, LEFT, LEFT + PLOT_W - width);
    return CBox::Of(left, std::max(TOP, top), left + width, TOP + PLOT_H);
}

// What a slot without an effort says, near its foot or just above its
// whisker: smaller where the slot is crowded, and where no size finds room
// there, anywhere in the column where it covers least.
std::string SlotNote(const CBarPlot& plot, std::size_t k,
                     const std::optional<CExperimentStatistics>& figures, CLabelLayout& layout,
                     CWording words) {
    const double x = plot.X(k);
    const auto& interval = figures ? figures->m_SuccessRateWilson95 : std::nullopt;
    const double near = (interval ? CBarPlot::YRate(interval->m_High) : TOP + PLOT_H) - NOTE_REACH;
    std::optional<CTextPosition> at;
    CLabelText text{figures ? words(ToTranslate("kein Erfolg")) : words(ToTranslate("fehlt"))};
    for (double size : {13.0, 11.0, 9.0}) {
        text.m_FontSize = size;
        if ((at = layout.PlaceFree(text, x, TOP + PLOT_H, Column(plot, x, near, text))))
            break;
    }
    if (!at)
        at = layout.Place(text, x, TOP + PLOT_H, Column(plot, x, TOP, text));
    const std::string colour = figures ? SvgFill(INDIVIDUALS_COLOUR) : " fill=\"#888888\"";
    const std::string size =
        text.m_FontSize == 13
            ? ""
            : " font-size=\"" + std::to_string(static_cast<int>(text.m_FontSize)) + "\"";
    return SvgText(at->m_X, at->m_Y, "start", text.m_Content, colour + size + HALO);
}

// The notes of the slots without an effort first; then each effort's value
// near its point, left out where there is no room.
std::string Labels(const CBarPlot& plot, const CSettingFigures& figures, CLabelLayout& layout,
                   CWording words) {
    std::string svg;
    for (std::size_t k = 0; k < figures.size(); ++k)
        if (!figures[k] || !figures[k]->m_Effort)
            svg += SlotNote(plot, k, figures[k], layout, words);
    for (std::size_t k = 0; k < figures.size(); ++k) {
        if (!figures[k] || !figures[k]->m_Effort)
            continue;
        const std::int64_t individuals = figures[k]->m_Effort->m_nIndividuals;
        const double x = plot.XEffort(k);
        const double y = plot.YEffort(static_cast<double>(individuals));
        const CBox near = CBox::Of(
            std::max(LEFT, x - LABEL_REACH_X), std::max(TOP, y - LABEL_REACH_Y),
            std::min(LEFT + PLOT_W, x + LABEL_REACH_X), std::min(TOP + PLOT_H, y + LABEL_REACH_Y));
        const CLabelText text{FewRunsMarked(Grouped(individuals), *figures[k]), 11};
        if (const auto at = layout.PlaceFree(text, x, y, near))
            svg += SvgText(at->m_X, at->m_Y, "start", text.m_Content,
                           SvgFill(INDIVIDUALS_COLOUR) + " font-size=\"11\"" + HALO);
    }
    return svg;
}

std::string Legend(bool openEnd, CWording words) {
    CSvgLegend legend(LEFT, LEFT + PLOT_W, 44);
    legend.AddBox("fill=\"" + std::string(BAR_FILL) + "\" stroke=\"" + RATE_COLOUR + "\"",
                  words(ToTranslate("Erfolgsrate, Strich: 95 %-Intervall nach Wilson")));
    const std::string effort =
        "stroke=\"" + std::string(INDIVIDUALS_COLOUR) + "\" stroke-width=\"2\"";
    legend.AddLine(effort, words(ToTranslate(
                               "Rechenaufwand: Individuen für z = 99 %, Strich: 95 %-Intervall")));
    if (openEnd)
        legend.AddLine(effort + OPEN_END,
                       words(ToTranslate("gestrichelt: Intervallende ohne endlichen Wert")));
    return legend.Svg();
}
} // namespace

std::string StudyBarsSvg(const CVaried& varied, const CSettingFigures& figures, CWording words) {
    const CBarPlot plot(varied.m_Values.size(), EffortAxis(figures));
    CLabelLayout layout;
    std::string bars;
    for (std::size_t k = 0; k < figures.size(); ++k)
        if (figures[k])
            bars += Bar(plot, k, *figures[k], layout);
    const CEffortMarks effort = Effort(plot, figures, layout);
    const bool fewRuns = AnyFewRuns(figures);
    return SvgStart(CTwoAxes::WIDTH, CTwoAxes::HEIGHT + (fewRuns ? FOOTNOTE_H : 0)) +
           Legend(effort.m_bOpenEnd, words) + Axes(plot, varied, words) + bars + effort.m_Svg +
           Labels(plot, figures, layout, words) +
           (fewRuns ? FewRunsFootnote(CTwoAxes::HEIGHT, words) : "") + "</svg>\n";
}
