#pragma once
#include <functional>
#include <vector>

#include "platform/Colors.h"

// A persistent RGB drawing surface: what is drawn stays until drawn over.
// Rectangles (left, top)-(right, bottom) cover left <= x < right, top <= y < bottom.
// Everything is clipped to the surface.
class CCanvas {
public:
    CCanvas(int width, int height, TColor background = clWhite);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    TColor Pixel(int x, int y) const;

    TColor BrushColor = clWhite;
    TColor PenColor = clBlack;

    void FillRect(int left, int top, int right, int bottom);
    // Paints the one-pixel border of the rectangle with the brush colour.
    void FrameRect(int left, int top, int right, int bottom);
    void MoveTo(int x, int y);
    // A line in the pen colour from the pen position; the end point is not drawn.
    void LineTo(int x, int y);
    int PenX() const { return m_PenX; }
    int PenY() const { return m_PenY; }
    // Takes over the other surface's picture (sizes may differ; the overlap is copied).
    void Assign(const CCanvas& other);

    const std::vector<TColor>& Pixels() const { return m_Pixels; }
    // Called after every drawing operation, so a window can repaint.
    void SetChangeHandler(std::function<void()> handler) { m_OnChange = std::move(handler); }

private:
    void Plot(int x, int y, TColor color);
    void Changed();

    int m_Width;
    int m_Height;
    std::vector<TColor> m_Pixels;
    int m_PenX = 0;
    int m_PenY = 0;
    std::function<void()> m_OnChange;
};
