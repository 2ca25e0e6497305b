#include "lab/TwoAxes.h"

#include <algorithm>
#include <cmath>

#include "lab/SvgText.h"

CTwoAxes::CTwoAxes(std::int64_t mostIndividuals)
    : m_Step(NiceStep(static_cast<double>(mostIndividuals))),
      m_Top(std::max(m_Step, std::ceil(static_cast<double>(mostIndividuals) / m_Step) * m_Step)),
      m_bAnyIndividuals(mostIndividuals > 0) {}

std::string CTwoAxes::Labels() const {
    const std::string grid = "stroke=\"#dddddd\" stroke-width=\"1\"";
    std::string svg;
    for (int k = 0; k <= 5; ++k) {
        const double y = YRate(k / 5.0);
        svg += SvgLine(LEFT, y, LEFT + PLOT_W, y, grid);
        svg += SvgText(LEFT - 8, y + 4, "end", std::to_string(k * 20) + " %", SvgFill(RATE_COLOUR));
    }
    if (m_bAnyIndividuals)
        for (double n = 0; n <= m_Top * 1.0000001; n += m_Step)
            svg += SvgText(LEFT + PLOT_W + 8, YIndividuals(n) + 4, "start",
                           Grouped(static_cast<std::int64_t>(std::llround(n))),
                           SvgFill(INDIVIDUALS_COLOUR));
    return svg;
}

std::string CTwoAxes::Frame(const std::string& xTitle, const std::string& rateTitle,
                            const std::string& individualsTitle) {
    std::string svg = SvgLine(LEFT, TOP, LEFT, TOP + PLOT_H, AXIS_STYLE);
    svg += SvgLine(LEFT + PLOT_W, TOP, LEFT + PLOT_W, TOP + PLOT_H, AXIS_STYLE);
    svg += SvgLine(LEFT, TOP + PLOT_H, LEFT + PLOT_W, TOP + PLOT_H, AXIS_STYLE);
    svg += SvgText(LEFT + PLOT_W / 2, HEIGHT - 22, "middle", xTitle);
    const std::string middle = SvgNumber(TOP + PLOT_H / 2);
    svg += SvgText(24, TOP + PLOT_H / 2, "middle", rateTitle,
                   SvgFill(RATE_COLOUR) + " transform=\"rotate(-90 24 " + middle + ")\"");
    const std::string right = SvgNumber(WIDTH - 20);
    svg += SvgText(WIDTH - 20, TOP + PLOT_H / 2, "middle", individualsTitle,
                   SvgFill(INDIVIDUALS_COLOUR) + " transform=\"rotate(90 " + right + " " + middle +
                       ")\"");
    return svg;
}
