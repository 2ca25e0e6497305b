#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "lab/pictures/LabelLayout.h"

TEST(LabelLayoutTest, SegmentsCrossABoxOnlyWhereTheyRunThroughIt) {
    const CBox box = CBox::Of(10, 10, 20, 20);
    struct CCase {
        double m_X1, m_Y1, m_X2, m_Y2;
        bool m_bCrosses;
    } const cases[] = {
        {0, 15, 30, 15, true},      // straight through
        {12, 12, 14, 14, true},     // inside
        {0, 0, 30, 30, true},       // the diagonal
        {0, 25, 25, 0, true},       // past a corner, inside
        {5, 19, 15, 29, false},     // beside a corner: the bounding boxes meet, the line does not
        {21, 0, 21, 30, false},     // beside an edge
        {0, 5, 30, 5, false},       // above
        {15, 0, 15, 9.9, false},    // ending short of it
        {0, 20, 30, 20, true},      // touching: along the bottom edge
        {20, 0, 20, 30, true},      // touching: along the right edge
        {20, 20, 30, 30, true},     // touching: from a corner outwards
        {0, 20.1, 30, 20.1, false}, // a tenth below
    };
    for (const CCase& test : cases)
        EXPECT_EQ(box.Crosses(test.m_X1, test.m_Y1, test.m_X2, test.m_Y2), test.m_bCrosses)
            << test.m_X1 << "," << test.m_Y1 << " " << test.m_X2 << "," << test.m_Y2;
    EXPECT_FALSE(box.Overlaps(CBox::Of(20, 10, 30, 20))) << "touching";
    EXPECT_TRUE(box.Overlaps(CBox::Of(19.9, 19.9, 30, 30)));
}

TEST(LabelLayoutTest, ATextGoesToTheNearestFreePlaceInsideItsRegion) {
    const CBox region = CBox::Of(0, 0, 400, 200);
    const CLabelText text{"Minimum", 13};
    const CBox size = TextBox(0, 0, "start", text.m_Content, text.m_FontSize);
    CLabelLayout layout;
    // A line through the point and a mark on it: the text goes beside both.
    layout.AvoidLine(0, 100, 400, 100);
    layout.AvoidBox(CBox::Of(195, 95, 205, 105));
    const auto first = layout.PlaceFree(text, 200, 100, region);
    ASSERT_TRUE(first);
    const CBox firstBox = TextBox(first->m_X, first->m_Y, "start", text.m_Content, 13);
    EXPECT_EQ(firstBox.m_nRight - firstBox.m_nLeft, size.m_nRight - size.m_nLeft);
    EXPECT_FALSE(firstBox.Crosses(0, 100, 400, 100));
    EXPECT_TRUE(firstBox.Inside(region));
    // Beside the mark by no more than the margin kept and a step of the positions tried.
    const std::int64_t dx =
        std::max({firstBox.m_nLeft - 2000, std::int64_t{0}, 2000 - firstBox.m_nRight});
    const std::int64_t dy =
        std::max({firstBox.m_nTop - 1000, std::int64_t{0}, 1000 - firstBox.m_nBottom});
    EXPECT_LE(std::max(dx, dy), 50 + 30 + 20);
    // A second text of the same does not cover the first.
    const auto second = layout.PlaceFree(text, 200, 100, region);
    ASSERT_TRUE(second);
    EXPECT_FALSE(TextBox(second->m_X, second->m_Y, "start", text.m_Content, 13).Overlaps(firstBox));
}

TEST(LabelLayoutTest, AFullRegionHasNoFreePlaceButStillOneThatCoversLeast) {
    const CBox region = CBox::Of(0, 0, 100, 40);
    const CLabelText text{"kein Erfolg", 13};
    CLabelLayout layout;
    for (double x = 5; x < 100; x += 10)
        layout.AvoidLine(x, 0, x, 40);
    EXPECT_FALSE(layout.PlaceFree(text, 50, 20, region));
    const CTextPosition at = layout.Place(text, 50, 20, region);
    const CBox box = TextBox(at.m_X, at.m_Y, "start", text.m_Content, 13);
    EXPECT_TRUE(box.Inside(region));
}

// A placed text keeps 3 units clear of every line, a touch of the margin
// counting as cover, and 3 units inside its region; the nearest position
// that does so lies within a step of the positions tried beyond that.
TEST(LabelLayoutTest, APlacedTextKeepsItsMarginFromLinesAndTheRegionsEdge) {
    const CBox region = CBox::Of(0, 0, 400, 200);
    const CLabelText text{"Minimum", 13};
    constexpr std::int64_t MARGIN = 30; // tenths
    constexpr std::int64_t STEP = 20;
    for (const double y : {100.0, 100.3, 101.0}) {
        CLabelLayout layout;
        layout.AvoidLine(0, y, 400, y);
        const auto at = layout.PlaceFree(text, 200, y, region);
        ASSERT_TRUE(at) << y;
        const CBox box = TextBox(at->m_X, at->m_Y, "start", text.m_Content, 13);
        const std::int64_t line = std::llround(y * 10);
        const std::int64_t gap = std::max(box.m_nTop - line, line - box.m_nBottom);
        EXPECT_GT(gap, MARGIN) << y;
        EXPECT_LE(gap, MARGIN + STEP) << y;
    }
    CLabelLayout corner;
    const auto at = corner.PlaceFree(text, 0, 0, region);
    ASSERT_TRUE(at);
    const CBox box = TextBox(at->m_X, at->m_Y, "start", text.m_Content, 13);
    EXPECT_EQ(box.m_nLeft, MARGIN);
    EXPECT_EQ(box.m_nTop, MARGIN);
}
