#include "lab/pictures/LabelLayout.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "lab/figures/SvgText.h"

namespace {
// Room kept clear around a placed text, and the grid its positions are tried on.
constexpr std::int64_t MARGIN = 30;
constexpr std::int64_t STEP = 20;

std::int64_t Tenths(double value) {
    return std::llround(value * 10);
}

std::int64_t Ascent(double fontSize) {
    return Tenths(0.8 * fontSize);
}

std::int64_t Descent(double fontSize) {
    return Tenths(0.25 * fontSize);
}

CBox Grown(const CBox& box, std::int64_t by) {
    return {box.m_nLeft - by, box.m_nTop - by, box.m_nRight + by, box.m_nBottom + by};
}

// The squared distance from a point to the box, 0 inside it.
std::int64_t DistanceSquared(const CBox& box, std::int64_t x, std::int64_t y) {
    const std::int64_t dx = std::max({box.m_nLeft - x, std::int64_t{0}, x - box.m_nRight});
    const std::int64_t dy = std::max({box.m_nTop - y, std::int64_t{0}, y - box.m_nBottom});
    return dx * dx + dy * dy;
}
bool SegmentCrosses(const CBox& box, const std::array<std::int64_t, 4>& segment) {
    const auto [ax, ay, bx, by] = segment;
    if (std::max(ax, bx) < box.m_nLeft || std::min(ax, bx) > box.m_nRight ||
        std::max(ay, by) < box.m_nTop || std::min(ay, by) > box.m_nBottom)
        return false;
    // The segment's line keeps clear of the box only with all four corners on one side.
    int above = 0;
    int below = 0;
    for (const auto& [x, y] :
         {std::pair{box.m_nLeft, box.m_nTop}, std::pair{box.m_nRight, box.m_nTop},
          std::pair{box.m_nLeft, box.m_nBottom}, std::pair{box.m_nRight, box.m_nBottom}}) {
        const std::int64_t side = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
        above += side > 0;
        below += side < 0;
    }
    return above < 4 && below < 4;
}
} // namespace

CBox CBox::Of(double left, double top, double right, double bottom) {
    return {Tenths(left), Tenths(top), Tenths(right), Tenths(bottom)};
}

bool CBox::Overlaps(const CBox& other) const {
    return m_nLeft < other.m_nRight && other.m_nLeft < m_nRight && m_nTop < other.m_nBottom &&
           other.m_nTop < m_nBottom;
}

bool CBox::Crosses(double x1, double y1, double x2, double y2) const {
    return SegmentCrosses(*this, {Tenths(x1), Tenths(y1), Tenths(x2), Tenths(y2)});
}

bool CBox::Inside(const CBox& outer) const {
    return m_nLeft >= outer.m_nLeft && m_nRight <= outer.m_nRight && m_nTop >= outer.m_nTop &&
           m_nBottom <= outer.m_nBottom;
}

CBox TextBox(double x, double baseline, const std::string& anchor, const std::string& content,
             double fontSize, bool bBold) {
    const std::int64_t width = Tenths(TextWidth(content, fontSize, bBold));
    std::int64_t left = Tenths(x);
    if (anchor == "middle")
        left -= width / 2;
    else if (anchor == "end")
        left -= width;
    const std::int64_t y = Tenths(baseline);
    return {left, y - Ascent(fontSize), left + width, y + Descent(fontSize)};
}

void CLabelLayout::AvoidBox(const CBox& box) {
    m_Boxes.push_back(box);
}

void CLabelLayout::AvoidLine(double x1, double y1, double x2, double y2) {
    m_Segments.push_back({Tenths(x1), Tenths(y1), Tenths(x2), Tenths(y2)});
}

void CLabelLayout::AvoidPolyline(const CPoints& points) {
    for (std::size_t k = 1; k < points.size(); ++k)
        AvoidLine(points[k - 1].first, points[k - 1].second, points[k].first, points[k].second);
    if (points.size() == 1)
        AvoidLine(points[0].first, points[0].second, points[0].first, points[0].second);
}

std::vector<CLabelLayout::CCandidate> CLabelLayout::Candidates(const CLabelText& text, double x,
                                                               double y, const CBox& region) const {
    const CBox shape = TextBox(0, 0, "start", text.m_Content, text.m_FontSize, text.m_bBold);
    const std::int64_t ax = Tenths(x);
    const std::int64_t ay = Tenths(y);
    std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>> order;
    for (std::int64_t top = region.m_nTop + MARGIN;
         top + shape.m_nBottom - shape.m_nTop + MARGIN <= region.m_nBottom; top += STEP)
        for (std::int64_t left = region.m_nLeft + MARGIN;
             left + shape.m_nRight + MARGIN <= region.m_nRight; left += STEP) {
            const CBox box{left, top, left + shape.m_nRight, top + shape.m_nBottom - shape.m_nTop};
            const std::int64_t cx = (box.m_nLeft + box.m_nRight) / 2 - ax;
            const std::int64_t cy = (box.m_nTop + box.m_nBottom) / 2 - ay;
            order.emplace_back(DistanceSquared(box, ax, ay), cx * cx + cy * cy, top, left);
        }
    std::sort(order.begin(), order.end());
    std::vector<CCandidate> candidates;
    candidates.reserve(order.size());
    for (const auto& [distance, centre, top, left] : order) {
        const CBox box{left, top, left + shape.m_nRight, top + shape.m_nBottom - shape.m_nTop};
        candidates.push_back({box, Grown(box, MARGIN)});
    }
    return candidates;
}

std::size_t CLabelLayout::Covered(const CBox& kept) const {
    std::size_t covered = 0;
    for (const CBox& box : m_Boxes)
        covered += kept.Overlaps(box);
    for (const auto& segment : m_Segments)
        covered += SegmentCrosses(kept, segment);
    return covered;
}

CTextPosition CLabelLayout::Take(const CLabelText& text, const CCandidate& candidate) {
    m_Boxes.push_back(candidate.m_Text);
    return {candidate.m_Text.m_nLeft / 10.0,
            (candidate.m_Text.m_nTop + Ascent(text.m_FontSize)) / 10.0};
}

std::optional<CTextPosition> CLabelLayout::PlaceFree(const CLabelText& text, double x, double y,
                                                     const CBox& region) {
    for (const CCandidate& candidate : Candidates(text, x, y, region))
        if (Covered(candidate.m_Kept) == 0)
            return Take(text, candidate);
    return std::nullopt;
}

CTextPosition CLabelLayout::Place(const CLabelText& text, double x, double y, const CBox& region) {
    const std::vector<CCandidate> candidates = Candidates(text, x, y, region);
    if (candidates.empty())
        return {x, y};
    const CCandidate* best = &candidates.front();
    std::size_t least = Covered(best->m_Kept);
    for (const CCandidate& candidate : candidates) {
        if (least == 0)
            break;
        if (const std::size_t covered = Covered(candidate.m_Kept); covered < least) {
            least = covered;
            best = &candidate;
        }
    }
    return Take(text, *best);
}
