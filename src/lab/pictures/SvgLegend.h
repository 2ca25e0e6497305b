#pragma once
#include <string>
#include <vector>

// A picture's key above its plot: a sample and a text per entry, left to
// right, and a row more above where the next does not fit; the last row
// stays on the given baseline.
class CSvgLegend {
public:
    CSvgLegend(double left, double right, double lastBaseline)
        : m_Left(left), m_Right(right), m_LastBaseline(lastBaseline) {}
    // A short line drawn with that style.
    void AddLine(const std::string& style, const std::string& text);
    // A small rectangle with those attributes.
    void AddBox(const std::string& attributes, const std::string& text);
    std::string Svg() const;

private:
    struct CEntry {
        bool m_bLine;
        std::string m_Style;
        std::string m_Text;
    };
    std::vector<CEntry> m_Entries;
    double m_Left;
    double m_Right;
    double m_LastBaseline;
};
