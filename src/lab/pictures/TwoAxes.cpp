#include "lab/pictures/TwoAxes.h"

#include <algorithm>
#include <cmath>

#include "lab/figures/SvgText.h"

namespace {
constexpr double RIGHT = CTwoAxes::LEFT + CTwoAxes::PLOT_W;
constexpr double TICK = 5;
constexpr double MINOR_TICK = 3;

// The exponent of the power of ten at or below a positive number, and of the one at or above it.
int DecadeBelow(std::int64_t n) {
    int decade = 0;
    for (std::int64_t power = 10; power <= n; power *= 10)
        if (++decade == 18)
            break;
    return decade;
}

int DecadeAbove(std::int64_t n) {
    const int below = DecadeBelow(n);
    std::int64_t power = 1;
    for (int decade = 0; decade < below; ++decade)
        power *= 10;
    return below + (power == n ? 0 : 1);
}

double PowerOfTen(int decade) {
    double power = 1;
    for (int k = 0; k < decade; ++k)
        power *= 10;
    return power;
}

std::string RightLabel(double y, double individuals) {
    return SvgLine(RIGHT, y, RIGHT + TICK, y, AXIS_STYLE) +
           SvgText(RIGHT + 8, y + 4, "start",
                   Grouped(static_cast<std::int64_t>(std::llround(individuals))),
                   SvgFill(INDIVIDUALS_COLOUR));
}
} // namespace

EAxisScale AxisScale(std::int64_t leastIndividuals, std::int64_t mostIndividuals) {
    // most > 10 × least in whole numbers, without the product's overflow.
    const bool wide = leastIndividuals > 0 && (mostIndividuals - 1) / 10 >= leastIndividuals;
    return wide ? EAxisScale::Logarithmic : EAxisScale::Linear;
}

CTwoAxes::CTwoAxes(std::int64_t leastIndividuals, std::int64_t mostIndividuals, EAxisScale scale)
    : m_bAnyIndividuals(mostIndividuals > 0),
      m_bLogarithmic(scale == EAxisScale::Logarithmic && leastIndividuals > 0) {
    if (m_bLogarithmic) {
        m_Bottom = PowerOfTen(DecadeBelow(leastIndividuals));
        m_Top = PowerOfTen(DecadeAbove(mostIndividuals));
        return;
    }
    const double most = static_cast<double>(mostIndividuals);
    m_Step = NiceStep(most);
    m_Top = std::max(m_Step, std::ceil(most / m_Step) * m_Step);
}

double CTwoAxes::YIndividuals(double individuals) const {
    if (!m_bLogarithmic)
        return TOP + (1 - individuals / m_Top) * PLOT_H;
    const double bottom = std::log10(m_Bottom);
    return TOP + (1 - (std::log10(individuals) - bottom) / (std::log10(m_Top) - bottom)) * PLOT_H;
}

std::string CTwoAxes::Labels() const {
    const std::string grid = "stroke=\"#dddddd\" stroke-width=\"1\"";
    std::string svg;
    for (int k = 0; k <= 5; ++k) {
        const double y = YRate(k / 5.0);
        svg += SvgLine(LEFT, y, LEFT + PLOT_W, y, grid);
        svg += SvgText(LEFT - 8, y + 4, "end", std::to_string(k * 20) + " %", SvgFill(RATE_COLOUR));
    }
    if (!m_bAnyIndividuals)
        return svg;
    return svg + (m_bLogarithmic ? LogarithmicLabels() : LinearLabels());
}

std::string CTwoAxes::LinearLabels() const {
    std::string svg;
    for (double n = 0; n <= m_Top * 1.0000001; n += m_Step)
        svg += RightLabel(YIndividuals(n), n);
    return svg;
}

// A label at each power of ten, short ticks at its multiples between.
std::string CTwoAxes::LogarithmicLabels() const {
    std::string svg;
    for (double power = m_Bottom; power <= m_Top; power *= 10) {
        svg += RightLabel(YIndividuals(power), power);
        if (power < m_Top)
            for (int k = 2; k <= 9; ++k) {
                const double y = YIndividuals(k * power);
                svg += SvgLine(RIGHT, y, RIGHT + MINOR_TICK, y, AXIS_STYLE);
            }
    }
    return svg;
}

std::string CTwoAxes::Frame(const std::string& xTitle, const std::string& rateTitle,
                            const std::string& individualsTitle, CWording words) const {
    std::string svg = SvgLine(LEFT, TOP, LEFT, TOP + PLOT_H, AXIS_STYLE);
    svg += SvgLine(LEFT + PLOT_W, TOP, LEFT + PLOT_W, TOP + PLOT_H, AXIS_STYLE);
    svg += SvgLine(LEFT, TOP + PLOT_H, LEFT + PLOT_W, TOP + PLOT_H, AXIS_STYLE);
    svg += SvgText(LEFT + PLOT_W / 2, HEIGHT - 22, "middle", xTitle);
    const std::string middle = SvgNumber(TOP + PLOT_H / 2);
    svg += SvgText(24, TOP + PLOT_H / 2, "middle", rateTitle,
                   SvgFill(RATE_COLOUR) + " transform=\"rotate(-90 24 " + middle + ")\"");
    const std::string right = SvgNumber(WIDTH - 20);
    const std::string title =
        individualsTitle + (m_bLogarithmic ? words(ToTranslate(", logarithmisch")) : "");
    svg += SvgText(WIDTH - 20, TOP + PLOT_H / 2, "middle", title,
                   SvgFill(INDIVIDUALS_COLOUR) + " transform=\"rotate(90 " + right + " " + middle +
                       ")\"");
    return svg;
}
