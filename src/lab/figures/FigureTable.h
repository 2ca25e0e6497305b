#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lab/figures/ExperimentStatistics.h"

// How a value of a figure is written: in files, on the screen.
enum class EFigureKind : std::uint8_t {
    COUNT,       // "12" in both
    FRACTION,    // the shortest number that reads back; "10,8 %"
    DECIMAL,     // likewise; one decimal with the comma, "10,5"
    INDIVIDUALS, // "13500"; its thousands apart, "13 500"
    FLAG,        // true or false; not shown
};

// One value of a figure: its name (the CSV column and the page's name), where
// the JSON holds it (keys and array places apart by dots) and how it follows
// from the figures over runs; none where they give none.
struct CFigureValue {
    const char* m_Name;
    const char* m_Json;
    EFigureKind m_Kind;
    std::optional<double> (*m_Get)(const CExperimentStatistics&);
};

// A figure of an experiment, a setting or a study: one value or the two ends
// of an interval. The window shows the figures with a caption, the terminal's
// table those with a column, each in this order.
struct CFigure {
    const char* m_Name;
    const char* m_Caption; // German, through the catalogue on the screen
    const char* m_Column;  // the terminal table's title
    std::size_t m_nWidth;  // its width there, two blanks apart included
    CFigureValue m_Value;
    std::optional<CFigureValue> m_High;
    // Whether it has a value on the screen; "–" where not.
    bool (*m_Shown)(const CExperimentStatistics&);
};

extern const std::array<CFigure, 13> FIGURES;

const CFigure* FindFigure(std::string_view name);
// The figures with a caption, in the table's order: the rows of the Auswertung.
std::vector<const CFigure*> CaptionedFigures();
// A figure the caller knows is there.
const CFigure& Figure(std::string_view name);
const CFigureValue* FindFigureValue(std::string_view name);
// Every value of every figure, in the table's order, the interval's ends in turn.
std::vector<const CFigureValue*> FigureValues();

// On the screen, in the decimal mark of the terminal's language: an interval
// as "10,8 % … 60,3 %", "–" where there is none and for an end without one.
std::string ScreenText(const CFigure& figure, const CExperimentStatistics& statistics);
