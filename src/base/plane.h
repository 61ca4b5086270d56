// Points and boxes of the drawing plane, and the two tests on them that every subsystem needs.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>

#include "base/units.h"

namespace vexo {

template <class T>
struct TPlanePoint {
  T X{};
  T Y{};

  bool operator==(const TPlanePoint&) const = default;
};

using TCollectorPoint = TPlanePoint<int>;  // 1/10000 mm
using TNodeSimple = TPlanePoint<double>;   // mm

inline TCollectorPoint ToUnits(TNodeSimple point) { return {ToUnits(point.X), ToUnits(point.Y)}; }
constexpr TNodeSimple ToMm(TCollectorPoint point) { return {ToMm(point.X), ToMm(point.Y)}; }

constexpr TNodeSimple FromHostPoints(TNodeSimple point) {
  return {point.X * PointsToMM, point.Y * PointsToMM};
}

constexpr double SquaredPointsDistance(TNodeSimple a, TNodeSimple b) {
  return (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y);
}

inline double PointsDistance(TNodeSimple a, TNodeSimple b) {
  return std::sqrt(SquaredPointsDistance(a, b));
}

// `a` at 0, `b` at 1.
constexpr TNodeSimple Lerp(TNodeSimple a, TNodeSimple b, double t) {
  return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

// An upright box; Top is the larger y. An empty one is inside out, at the limits of TLimit.
template <class T, class TLimit = T>
struct TBox {
  using TExtent = std::conditional_t<std::is_integral_v<T>, std::int64_t, T>;

  T Left{};
  T Bottom{};
  T Right{};
  T Top{};

  static constexpr TBox Empty() {
    constexpr T Limit = std::numeric_limits<TLimit>::max();
    return {Limit, Limit, -Limit, -Limit};
  }

  static constexpr TBox Around(TPlanePoint<T> point) {
    return {point.X, point.Y, point.X, point.Y};
  }

  template <class TPoints>
  static constexpr TBox Of(const TPoints& points) {
    TBox box = Empty();
    for (const auto& point : points) box.Widen(Around({point.X, point.Y}));
    return box;
  }

  constexpr void Widen(const TBox& other) {
    Left = std::min(Left, other.Left);
    Bottom = std::min(Bottom, other.Bottom);
    Right = std::max(Right, other.Right);
    Top = std::max(Top, other.Top);
  }

  constexpr TBox Grown(T dx, T dy) const { return {Left - dx, Bottom - dy, Right + dx, Top + dy}; }

  constexpr bool IsEmpty() const { return Left > Right || Bottom > Top; }
  constexpr TExtent Width() const { return TExtent{Right} - Left; }
  constexpr TExtent Height() const { return TExtent{Top} - Bottom; }

  // Boxes that only touch overlap.
  constexpr bool Overlaps(const TBox& other) const {
    return Left <= other.Right && other.Left <= Right && Bottom <= other.Top && other.Bottom <= Top;
  }

  bool operator==(const TBox&) const = default;
};

using TRectDbl = TBox<double, int>;  // mm

// The direction of the vector (dx, dy) in radians, in (-pi, pi]; the zero vector points down.
double DirectionOf(double dx, double dy, double pi = std::numbers::pi);

// Whether the edge a-b crosses the ray that leaves `point` toward smaller x. An end that lies
// exactly on the ray counts as just above it, so that a vertex is never counted twice.
bool CrossesLeftwardRay(TNodeSimple point, TNodeSimple a, TNodeSimple b);

}  // namespace vexo
