#pragma once

#include <cstdint>

namespace vexo {

// A colour in the 0x00BBGGRR layout of Windows.
using TColor = std::int32_t;

// Each component is in 0..255.
constexpr TColor MakeColor(int red, int green, int blue) { return red | green << 8 | blue << 16; }

constexpr int RedOf(TColor color) { return color & 0xFF; }
constexpr int GreenOf(TColor color) { return color >> 8 & 0xFF; }
constexpr int BlueOf(TColor color) { return color >> 16 & 0xFF; }

}  // namespace vexo
