#pragma once

#include <string_view>

namespace vexo {

// A saved document of two shapes: a closed path of five nodes, and a group of two lines.
inline constexpr std::string_view AiSample =
    "%!PS-Adobe-3.0\r\n"
    "%%BeginProlog\r\n/m {moveto} def\r\n%%EndProlog\r\n"
    "%%BeginSetup\r\n%%EndSetup\r\n"
    "1 1 1 1 0 0 0 79 128 255 Lb\r\n"
    "0 1 1 0 [1 2] (Signal red) 0 x\r\n"
    "0 0 m\r\n72 0 L\r\n144 0 144 72 72 72 c\r\n0 144 0 72 v\r\n-72 72 0 0 y\r\nf\r\n"
    "u\r\n*u\r\n1,5 2 m\r\n3 4e1 l\r\nS\r\n*U\r\n5 6 mo\r\n7 8 ln\r\nS\r\nU\r\n"
    "LB\r\n%%EOF\r\n";

}  // namespace vexo
