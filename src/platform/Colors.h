/*
 * Packs red, green and blue into one integer and takes them apart again by shift and mask.
 * RGBColor does not clamp, so its arguments must already be 0 to 255.
 */
#pragma once
#include <cstdint>

// 0xRRGGBB.
using TColor = std::uint32_t;

constexpr TColor RGBColor(int r, int g, int b) {
    return (static_cast<TColor>(r) << 16) | (static_cast<TColor>(g) << 8) | static_cast<TColor>(b);
}
constexpr int RedOf(TColor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr int GreenOf(TColor c) {
    // For clYellow, 0xFFFF00 >> 8 is 0xFFFF; the mask drops red and leaves 255.
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(TColor c) {
    return static_cast<int>(c & 0xFF);
}

constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clSilver = RGBColor(192, 192, 192);
constexpr TColor clYellow = RGBColor(255, 255, 0);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clAqua = RGBColor(0, 255, 255);
