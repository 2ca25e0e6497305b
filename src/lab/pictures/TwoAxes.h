#pragma once
#include <cstdint>
#include <string>

#include "platform/Translation.h"

// A right axis in proportion to the individuals, or in powers of ten.
enum class EAxisScale { Linear, Logarithmic };

// Logarithmic where the most individuals are more than ten times the least:
// then a linear axis would press the least into its bottom tenth.
EAxisScale AxisScale(std::int64_t leastIndividuals, std::int64_t mostIndividuals);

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

    // A linear right axis reaches from 0 to the first step at or above the
    // most individuals; a logarithmic one from the power of ten at or below
    // the least to the one at or above the most. Pictures shown side by side
    // take one scale; alone, the scale follows AxisScale.
    CTwoAxes(std::int64_t leastIndividuals, std::int64_t mostIndividuals, EAxisScale scale);
    CTwoAxes(std::int64_t leastIndividuals, std::int64_t mostIndividuals)
        : CTwoAxes(leastIndividuals, mostIndividuals,
                   AxisScale(leastIndividuals, mostIndividuals)) {}

    static double YRate(double rate) { return TOP + (1 - rate) * PLOT_H; }
    double YIndividuals(double individuals) const;
    // The grid and the labels of both axes, the right one only where there
    // are individuals, with its ticks.
    std::string Labels() const;
    // The frame's lines and the three axis titles, the right one saying in
    // words whether it is logarithmic.
    std::string Frame(const std::string& xTitle, const std::string& rateTitle,
                      const std::string& individualsTitle, CWording words) const;

private:
    std::string LinearLabels() const;
    std::string LogarithmicLabels() const;

    bool m_bAnyIndividuals;
    bool m_bLogarithmic;
    // Linear: the labels' step and the top; logarithmic: the powers of ten at the ends.
    double m_Step = 0;
    double m_Bottom = 0;
    double m_Top = 0;
};

inline constexpr const char* RATE_COLOUR = "#1f5fbf";
inline constexpr const char* INDIVIDUALS_COLOUR = "#c0392b";
// The axes' lines and ticks.
inline constexpr const char* AXIS_STYLE = "stroke=\"#333333\" stroke-width=\"1.5\"";
