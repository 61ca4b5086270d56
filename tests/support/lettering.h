// A long job for benchmarks and large-job tests: lines of letter-like paths on a 1 m wide roll.
#pragma once

#include <cmath>
#include <numbers>
#include <random>

#include "host/core/shape_data.h"

namespace vexo {

// A closed outline of ten nodes around a centre, alternately smooth and pointed.
inline TSbpData LetterOutline(TNodeSimple centre, TNodeSimple radius, std::mt19937& random) {
  constexpr int Nodes = 10;
  TSbpData path{.Closed = true, .IsCurve = true};
  for (int i = 0; i < Nodes; ++i) {
    const double angle = 2 * std::numbers::pi * i / Nodes;
    const double reach = 0.8 + static_cast<double>(random() % 200) / 1000;
    const double x = centre.X + reach * radius.X * std::cos(angle);
    const double y = centre.Y + reach * radius.Y * std::sin(angle);
    const double handle = i % 5 < 3 ? 0.2 : 0;
    const double dx = -handle * radius.X * std::sin(angle);
    const double dy = handle * radius.Y * std::cos(angle);
    path.Bezier.push_back({x, y, x - dx, y - dy, x + dx, y + dy});
  }
  path.Bezier.push_back(path.Bezier.front());
  return path;
}

// One shape per letter, about 16 x 24 mm, fifty to a line; every third letter has a hole.
inline TShapeData Lettering(int pathCount) {
  std::mt19937 random(1);
  TShapeData data;
  for (int letter = 0; pathCount > 0; ++letter) {
    const int line = letter / 50;
    const TNodeSimple centre{10.0 + letter % 50 * 20, 15.0 + line * 32};
    TOneShapeData& shape = data.Shape.emplace_back();
    shape.Sbp.push_back(LetterOutline(centre, {8, 12}, random));
    if (letter % 3 == 0 && pathCount > 1)
      shape.Sbp.push_back(LetterOutline(centre, {3, 5}, random));
    pathCount -= static_cast<int>(shape.Sbp.size());
    data.BoundBox.Widen(TBoundRect::Around(centre).Grown(8, 12));
  }
  return data;
}

}  // namespace vexo
