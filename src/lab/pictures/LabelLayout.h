#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Where a picture's labels go, so that none covers a line, a mark or another
// label. Positions are whole tenths of the picture's unit, as the SVG writes
// them, so that every choice is exact integer arithmetic, the same on every
// machine.
struct CBox {
    std::int64_t m_nLeft = 0;
    std::int64_t m_nTop = 0;
    std::int64_t m_nRight = 0;
    std::int64_t m_nBottom = 0;

    // From the picture's units.
    static CBox Of(double left, double top, double right, double bottom);
    // Boxes that only touch do not overlap.
    bool Overlaps(const CBox& other) const;
    // Whether the segment between two points in the picture's units runs through the box.
    bool Crosses(double x1, double y1, double x2, double y2) const;
    bool Inside(const CBox& outer) const;
};

// The box a text covers, drawn at x and its baseline with that text-anchor.
CBox TextBox(double x, double baseline, const std::string& anchor, const std::string& content,
             double fontSize, bool bBold = false);

using CPoints = std::vector<std::pair<double, double>>;

// Where a placed text is drawn with text-anchor "start".
struct CTextPosition {
    double m_X = 0;
    double m_Y = 0;
};

// A text of the pictures' font: size in the picture's units.
struct CLabelText {
    std::string m_Content;
    double m_FontSize = 13;
    bool m_bBold = false;
};

class CLabelLayout {
public:
    void AvoidBox(const CBox& box);
    void AvoidLine(double x1, double y1, double x2, double y2);
    void AvoidPolyline(const CPoints& points);
    // The text nearest to (x, y), with a margin all round inside the region,
    // that covers nothing; none where every position there does. A placed
    // text is avoided from then on.
    std::optional<CTextPosition> PlaceFree(const CLabelText& text, double x, double y,
                                           const CBox& region);
    // As PlaceFree, else the nearest of the positions that cover least.
    CTextPosition Place(const CLabelText& text, double x, double y, const CBox& region);

private:
    struct CCandidate {
        CBox m_Text;
        CBox m_Kept;
    };
    std::vector<CCandidate> Candidates(const CLabelText& text, double x, double y,
                                       const CBox& region) const;
    std::size_t Covered(const CBox& kept) const;
    CTextPosition Take(const CLabelText& text, const CCandidate& candidate);

    std::vector<CBox> m_Boxes;
    // x1, y1, x2, y2 in tenths.
    std::vector<std::array<std::int64_t, 4>> m_Segments;
};
