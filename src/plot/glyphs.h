// The pictures on the plot dialog's small buttons.
#pragma once

#include <string_view>

namespace vexo {

// clang-format off
inline constexpr std::string_view PlusGlyph[] = {
    "...###...",
    "...###...",
    "...###...",
    "#########",
    "#########",
    "#########",
    "...###...",
    "...###...",
    "...###..."};

// Only the middle bar of the plus: three rows of the same nine columns, so the two pictures differ
// in height.
inline constexpr std::string_view MinusGlyph[] = {
    "#########",
    "#########",
    "#########"};

// Thirteen rows of thirteen characters; a changed row must keep that width for the columns to line
// up.
inline constexpr std::string_view MagnifierGlyph[] = {
    "...####......",
    ".##....##....",
    ".#......#....",
    "#........#...",
    "#........#...",
    "#........#...",
    "#........#...",
    ".#......#....",
    ".##....###...",
    "...####.###..",
    ".........###.",
    "..........###",
    "...........##"};
// clang-format on

}  // namespace vexo
