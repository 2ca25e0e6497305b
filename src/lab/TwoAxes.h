#pragma once
#include <cstdint>
#include <string>

// The frame the effort picture and a study's picture of one parameter share,
// 860 × 520: a rate of 0 … 100 % on the left axis, individuals on the right.
class CTwoAxes {
public:
    static constexpr double WIDTH = 860;
    static constexpr double HEIGHT = 520;
    static constexpr double LEFT = 90;
    static constexpr double TOP = 70;
    static constexpr double PLOT_W = WIDTH - LEFT - 130;
    static constexpr double PLOT_H = HEIGHT - TOP - 70;

    // The right axis reaches the first step at or above the most individuals.
    explicit CTwoAxes(std::int64_t mostIndividuals);

    static double YRate(double rate) { return TOP + (1 - rate) * PLOT_H; }
    double YIndividuals(double individuals) const {
        return TOP + (1 - individuals / m_Top) * PLOT_H;
    }
    // The grid and the labels of both axes, the right one only where there
    // are individuals.
    std::string Labels() const;
    // The frame's lines and the three axis titles.
    static std::string Frame(const std::string& xTitle, const std::string& rateTitle,
                             const std::string& individualsTitle);

private:
    double m_Step;
    double m_Top;
    bool m_bAnyIndividuals;
};

inline constexpr const char* RATE_COLOUR = "#1f5fbf";
inline constexpr const char* INDIVIDUALS_COLOUR = "#c0392b";
// The axes' lines and ticks.
inline constexpr const char* AXIS_STYLE = "stroke=\"#333333\" stroke-width=\"1.5\"";
