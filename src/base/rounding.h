// Conversions to 32-bit integers. What does not fit throws std::range_error; nothing wraps round.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace vexo {

inline constexpr int MaxInt = std::numeric_limits<int>::max();

[[noreturn]] inline void ThrowOutOfRange() { throw std::range_error("A number is out of range."); }

// Cuts the fraction off, toward zero.
inline int Trunc(double value) {
  if (value > -2147483649.0 && value < 2147483648.0) return static_cast<int>(value);
  ThrowOutOfRange();
}

// The nearest integer; halves go to the even neighbour.
inline int Round(double value) { return Trunc(std::nearbyint(value)); }

// Brings a sum or difference that was taken in 64 bits back to 32.
inline int Narrow(std::int64_t value) {
  if (!std::in_range<int>(value)) ThrowOutOfRange();
  return static_cast<int>(value);
}

}  // namespace vexo
