#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The pieces the lab's pictures are drawn with: SVG that a browser
// shows as it is, the same bytes in any locale.

// The document's start, white behind everything; close it with "</svg>\n".
std::string SvgStart(double width, double height);
// Coordinates with one decimal.
std::string SvgNumber(double value);
std::string SvgText(double x, double y, const std::string& anchor, const std::string& content,
                    const std::string& extra = "");
std::string SvgLine(double x1, double y1, double x2, double y2, const std::string& style);
// A curve through the points, two units wide.
std::string SvgPolyline(const std::vector<std::pair<double, double>>& points,
                        const std::string& colour);
// " fill="colour"", for the extra attributes of a text.
std::string SvgFill(const std::string& colour);
// About how wide a text is drawn, from its characters' kinds as Arial sets
// them, a little generous, so that labels can be kept apart without a font.
double TextWidth(const std::string& content, double fontSize, bool bBold = false);

// A step of 1, 2 or 5 times a power of ten that cuts 0 ... top into about five parts.
double NiceStep(double top);
// Whole numbers in groups of three: "2 400 000".
std::string Grouped(std::int64_t value);
