#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "lab/pictures/LabelLayout.h"

// A picture as the lab writes it, read back: where its texts lie, by the
// estimate the pictures are laid out with, and its lines, so that a test can
// see that no text covers another, a line or a mark.
// Found by hand: std::regex recurses once per character and overflows the
// stack on a long curve's points.
inline std::string SvgAttribute(const std::string& element, const std::string& name) {
    const std::string key = name + "=\"";
    for (std::size_t at = element.find(key); at != std::string::npos;
         at = element.find(key, at + 1)) {
        if (at > 0 && std::isspace(static_cast<unsigned char>(element[at - 1]))) {
            const std::size_t begin = at + key.size();
            return element.substr(begin, element.find('"', begin) - begin);
        }
    }
    return {};
}

inline std::vector<std::string> SvgElements(const std::string& svg, const std::string& tag) {
    std::vector<std::string> elements;
    const std::string open = "<" + tag + " ";
    for (std::size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1))
        elements.push_back(svg.substr(at, svg.find('>', at) + 1 - at));
    return elements;
}

struct CSvgLabel {
    std::string m_Content;
    CBox m_Box;
};

// The texts drawn level; the turned axis titles lie outside the plots.
inline std::vector<CSvgLabel> SvgTexts(const std::string& svg) {
    std::vector<CSvgLabel> texts;
    for (std::size_t at = svg.find("<text "); at != std::string::npos;
         at = svg.find("<text ", at + 1)) {
        const std::string element = svg.substr(at, svg.find('>', at) + 1 - at);
        if (!SvgAttribute(element, "transform").empty())
            continue;
        const std::size_t begin = at + element.size();
        const std::string content = svg.substr(begin, svg.find("</text>", begin) - begin);
        const std::string size = SvgAttribute(element, "font-size");
        texts.push_back({content, TextBox(std::stod(SvgAttribute(element, "x")),
                                          std::stod(SvgAttribute(element, "y")),
                                          SvgAttribute(element, "text-anchor"), content,
                                          size.empty() ? 13 : std::stod(size),
                                          SvgAttribute(element, "font-weight") == "bold")});
    }
    return texts;
}

struct CSvgSegment {
    double m_X1, m_Y1, m_X2, m_Y2;
};

// Every line and polyline segment but the grid's, and the outline of every
// rectangle but the background.
inline std::vector<CSvgSegment> SvgLines(const std::string& svg) {
    std::vector<CSvgSegment> lines;
    for (const std::string& line : SvgElements(svg, "line"))
        if (SvgAttribute(line, "stroke") != "#dddddd")
            lines.push_back(
                {std::stod(SvgAttribute(line, "x1")), std::stod(SvgAttribute(line, "y1")),
                 std::stod(SvgAttribute(line, "x2")), std::stod(SvgAttribute(line, "y2"))});
    for (const std::string& polyline : SvgElements(svg, "polyline")) {
        std::istringstream pairs(SvgAttribute(polyline, "points"));
        std::vector<std::pair<double, double>> points;
        for (std::string pair; pairs >> pair;)
            points.emplace_back(std::stod(pair.substr(0, pair.find(','))),
                                std::stod(pair.substr(pair.find(',') + 1)));
        for (std::size_t k = 1; k < points.size(); ++k)
            lines.push_back(
                {points[k - 1].first, points[k - 1].second, points[k].first, points[k].second});
    }
    for (const std::string& rect : SvgElements(svg, "rect")) {
        if (SvgAttribute(rect, "x").empty())
            continue;
        const double x = std::stod(SvgAttribute(rect, "x")), y = std::stod(SvgAttribute(rect, "y"));
        const double w = std::stod(SvgAttribute(rect, "width"));
        const double h = std::stod(SvgAttribute(rect, "height"));
        lines.push_back({x, y, x + w, y});
        lines.push_back({x + w, y, x + w, y + h});
        lines.push_back({x, y + h, x + w, y + h});
        lines.push_back({x, y, x, y + h});
    }
    return lines;
}

inline std::vector<CBox> SvgCircles(const std::string& svg) {
    std::vector<CBox> circles;
    for (const std::string& circle : SvgElements(svg, "circle")) {
        const double x = std::stod(SvgAttribute(circle, "cx")),
                     y = std::stod(SvgAttribute(circle, "cy"));
        const double r = std::stod(SvgAttribute(circle, "r"));
        circles.push_back(CBox::Of(x - r, y - r, x + r, y + r));
    }
    return circles;
}

// A failure for every text that overlaps another, is crossed by a line or
// covers a mark.
inline void ExpectLabelsClear(const std::string& svg, const std::string& what) {
    const std::vector<CSvgLabel> texts = SvgTexts(svg);
    const std::vector<CSvgSegment> lines = SvgLines(svg);
    const std::vector<CBox> circles = SvgCircles(svg);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].m_Box.Overlaps(texts[j].m_Box))
                << what << ": \"" << texts[i].m_Content << "\" and \"" << texts[j].m_Content
                << "\"";
        for (const CSvgSegment& line : lines)
            EXPECT_FALSE(texts[i].m_Box.Crosses(line.m_X1, line.m_Y1, line.m_X2, line.m_Y2))
                << what << ": \"" << texts[i].m_Content << "\" crossed by " << line.m_X1 << ","
                << line.m_Y1 << " " << line.m_X2 << "," << line.m_Y2;
        for (const CBox& circle : circles)
            EXPECT_FALSE(texts[i].m_Box.Overlaps(circle))
                << what << ": \"" << texts[i].m_Content << "\" on a mark";
    }
}
