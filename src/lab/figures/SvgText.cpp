#include "lab/figures/SvgText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

std::string SvgStart(double width, double height) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           SvgNumber(width) + "\" height=\"" + SvgNumber(height) + "\" viewBox=\"0 0 " +
           SvgNumber(width) + " " + SvgNumber(height) +
           "\" font-family=\"Arial, Liberation Sans, sans-serif\" font-size=\"13\">\n"
           "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
}

std::string SvgNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string SvgText(double x, double y, const std::string& anchor, const std::string& content,
                    const std::string& extra) {
    return "<text x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) + "\" text-anchor=\"" + anchor +
           "\"" + extra + ">" + content + "</text>\n";
}

std::string SvgLine(double x1, double y1, double x2, double y2, const std::string& style) {
    return "<line x1=\"" + SvgNumber(x1) + "\" y1=\"" + SvgNumber(y1) + "\" x2=\"" + SvgNumber(x2) +
           "\" y2=\"" + SvgNumber(y2) + "\" " + style + "/>\n";
}

std::string SvgPolyline(const std::vector<std::pair<double, double>>& points,
                        const std::string& colour) {
    std::string svg =
        "<polyline fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2\" points=\"";
    for (const auto& [x, y] : points)
        svg += SvgNumber(x) + "," + SvgNumber(y) + " ";
    return svg + "\"/>\n";
}

std::string SvgFill(const std::string& colour) {
    return " fill=\"" + colour + "\"";
}

namespace {
// UTF-8's code points, as far as the pictures' texts need them.
std::u32string CodePoints(const std::string& text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        points += point;
        i += length;
    }
    return points;
}

// In ems.
double CharacterWidth(char32_t c) {
    if (std::u32string_view(U" .,:;()[]!'|ijlftrI").find(c) != std::u32string_view::npos)
        return 0.34;
    if (std::u32string_view(U"mwMW%…").find(c) != std::u32string_view::npos)
        return 1.0;
    if ((c >= U'A' && c <= U'Z') || c == U'Ä' || c == U'Ö' || c == U'Ü')
        return 0.74;
    return 0.6;
}
} // namespace

double TextWidth(const std::string& content, double fontSize, bool bBold) {
    double ems = 0;
    for (char32_t c : CodePoints(content))
        ems += CharacterWidth(c);
    return ems * fontSize * (bBold ? 1.1 : 1.0);
}

double NiceStep(double top) {
    const double raw = std::max(top, 1.0) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= raw)
            return factor * power;
    return 10 * power;
}

std::string Grouped(std::int64_t value) {
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ' ';
        grouped += digits[i];
    }
    return grouped;
}
