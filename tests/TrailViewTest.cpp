/*
 * Checks what the trail draws by reading single pixels back from a canvas. Cells are 10 pixels
 * wide with a grid line at offset 0, a frame on offsets 1 and 2, and the mark or ant dot around
 * offset 5. Tests attach the canvas themselves, because attaching draws the trail and selects its
 * first stage.
 */
#include "ModelFixture.h"
#include "platform/Canvas.h"

namespace {
// The colour at the centre and the rings of cell (row, col).
TColor Centre(const CCanvas& c, int row, int col) {
    // x comes from the column and y from the row, the reverse of the argument order.
    return c.Pixel(10 * col + 5, 10 * row + 5);
}
TColor OuterRing(const CCanvas& c, int row, int col) {
    return c.Pixel(10 * col + 1, 10 * row + 5);
}
TColor InnerRing(const CCanvas& c, int row, int col) {
    return c.Pixel(10 * col + 2, 10 * row + 5);
}
} // namespace

class TrailViewTest : public ModelTest {
protected:
    // 32 cells of 10 pixels need 320, and one more holds the closing grid line.
    CCanvas canvas{321, 321};
};

TEST_F(TrailViewTest, GridCoversPixelsZeroTo320) {
    g_Trail.AttachCanvas(&canvas);
    for (int k = 0; k <= 320; k += 10) {
        EXPECT_EQ(canvas.Pixel(k, 0), clBlack);
        EXPECT_EQ(canvas.Pixel(0, k), clBlack);
    }
    EXPECT_EQ(canvas.Pixel(320, 320), clBlack);
    EXPECT_EQ(canvas.Pixel(320, 317), clBlack);
    EXPECT_EQ(canvas.Pixel(317, 320), clBlack);
    EXPECT_EQ(canvas.Pixel(1, 1), clSilver);
    EXPECT_EQ(canvas.Pixel(319, 319), clSilver);
}

TEST_F(TrailViewTest, MarkAndFrameInOneCell) {
    g_Trail.AttachCanvas(&canvas);
    g_Trail.ToggleStage(4, 6);
    EXPECT_EQ(OuterRing(canvas, 4, 6), clRed);
    g_Trail.ToggleMark(4, 6); // the black square covers the inner ring
    EXPECT_EQ(OuterRing(canvas, 4, 6), clRed);
    EXPECT_EQ(InnerRing(canvas, 4, 6), clBlack);
    g_Trail.ToggleMark(4, 6); // off again: interior cleared, frame redrawn red
    EXPECT_EQ(InnerRing(canvas, 4, 6), clRed);
    EXPECT_EQ(Centre(canvas, 4, 6), clSilver);
    g_Trail.ToggleStage(4, 7);
    // Only the current stage is red; adding a stage turns the former one yellow.
    EXPECT_EQ(OuterRing(canvas, 4, 6), clYellow);
    EXPECT_EQ(OuterRing(canvas, 4, 7), clRed);
    g_Trail.ToggleStage(4, 7); // removed: erased, first stage red again
    EXPECT_EQ(OuterRing(canvas, 4, 7), clSilver);
    EXPECT_EQ(OuterRing(canvas, 4, 6), clRed);
}

TEST_F(TrailViewTest, RedrawShowsEveryFrameYellowAndAttachMakesTheFirstRed) {
    g_Trail.ToggleMark(0, 0);
    g_Trail.ToggleStage(0, 0);
    g_Trail.ToggleStage(9, 9);
    g_Trail.AttachCanvas(&canvas);
    // The second stage was current before attaching.
    EXPECT_EQ(g_Trail.CurrentStageIndex(), 0);
    EXPECT_EQ(OuterRing(canvas, 0, 0), clRed);
    EXPECT_EQ(InnerRing(canvas, 0, 0), clRed); // frame drawn after the mark
    EXPECT_EQ(Centre(canvas, 0, 0), clBlack);
    EXPECT_EQ(OuterRing(canvas, 9, 9), clYellow);
    g_Trail.SelectNextStage();
    g_Trail.Redraw();
    // Redraw paints the frames alike, so even the current stage loses its red until it is drawn
    // again.
    EXPECT_EQ(OuterRing(canvas, 0, 0), clYellow);
    EXPECT_EQ(OuterRing(canvas, 9, 9), clYellow);
}

TEST_F(TrailViewTest, AntTraceLeavesYellowDotsAndOneRed) {
    g_Trail.AttachCanvas(&canvas);
    g_Trail.DrawAnt(0, 0);
    g_Trail.DrawAnt(0, 1);
    g_Trail.DrawAnt(0, 1);
    EXPECT_EQ(Centre(canvas, 0, 0), clYellow);
    // Drawing the same cell twice must not turn its own dot yellow.
    EXPECT_EQ(Centre(canvas, 0, 1), clRed);
    // Offset 2 lies just outside the dot, which covers offsets 3 to 7.
    EXPECT_EQ(canvas.Pixel(12, 2), clSilver); // the dot is 5 x 5
    g_Trail.ResetAntTrace();
    EXPECT_EQ(Centre(canvas, 0, 0), clSilver);
    g_Trail.DrawAnt(3, 3);
    // After the reset the last position is forgotten, so the next ant leaves no yellow dot there.
    EXPECT_EQ(Centre(canvas, 0, 1), clSilver);
    EXPECT_EQ(Centre(canvas, 3, 3), clRed);
}
