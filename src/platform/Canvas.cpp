/*
 * Draws into one row-major vector of colours, where pixel (x, y) sits at y * width + x. Frames and
 * lines go point by point through Plot, which drops points outside the surface, while fills and
 * copies work on whole row spans. Drawing ends in Changed(), which calls the handler once per
 * operation rather than per pixel.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <cstdlib>

// The pixel count uses the clamped members, so m_Width and m_Height must stay declared before
// m_Pixels; a negative size gives an empty surface.
CCanvas::CCanvas(int width, int height, TColor background)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)),
      m_Pixels(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), background) {
}

TColor CCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return clBlack;
    return m_Pixels[static_cast<std::size_t>(y) * m_Width + x];
}

void CCanvas::Plot(int x, int y, TColor color) {
    if (x >= 0 && y >= 0 && x < m_Width && y < m_Height)
        m_Pixels[static_cast<std::size_t>(y) * m_Width + x] = color;
}

void CCanvas::Changed() {
    if (m_OnChange)
        m_OnChange();
}

void CCanvas::FillRect(int left, int top, int right, int bottom) {
    const int x0 = std::max(left, 0), x1 = std::min(right, m_Width);
    const int y0 = std::max(top, 0), y1 = std::min(bottom, m_Height);
    for (int y = y0; y < y1; ++y)
        std::fill_n(m_Pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_Width + x0,
                    std::max(x1 - x0, 0), BrushColor);
    Changed();
}

void CCanvas::FrameRect(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top)
        return;
    for (int x = left; x < right; ++x) {
        Plot(x, top, BrushColor);
        Plot(x, bottom - 1, BrushColor);
    }
    for (int y = top; y < bottom; ++y) {
        Plot(left, y, BrushColor);
        Plot(right - 1, y, BrushColor);
    }
    Changed();
}

void CCanvas::MoveTo(int x, int y) {
    m_PenX = x;
    m_PenY = y;
}

// From (0, 0) to (3, 1), dx is 3, dy is -1 and error starts at 2: the points drawn are (0, 0), (1,
// 0) and (2, 1).
void CCanvas::LineTo(int x, int y) {
    // Bresenham from the pen position, stopping before the end point.
    int x0 = m_PenX, y0 = m_PenY;
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int error = dx + dy;
    while (x0 != x || y0 != y) {
        Plot(x0, y0, PenColor);
        // Both tests use this one value, so a step can move along x and y together.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
    m_PenX = x;
    m_PenY = y;
    Changed();
}

void CCanvas::Assign(const CCanvas& other) {
    const int w = std::min(m_Width, other.m_Width), h = std::min(m_Height, other.m_Height);
    // Row by row, because the two surfaces may differ in width.
    for (int y = 0; y < h; ++y)
        std::copy_n(other.m_Pixels.begin() + static_cast<std::ptrdiff_t>(y) * other.m_Width, w,
                    m_Pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_Width);
    Changed();
}
