// Keeps a weeding line out of the artwork: it starts where it last leaves its own path, and ends
// on the first other path that it meets.
#pragma once

#include <optional>
#include <vector>

#include "base/box_tree.h"
#include "shapes/core/layout_direction.h"

namespace vexo {

struct TSourcePath {
  std::size_t Shape = 0;
  std::size_t Path = 0;

  bool operator==(const TSourcePath&) const = default;
};

// Forward is rightwards or upwards.
enum class TLineTravel { Forward, Reverse };

struct TPlannedLine {
  TChord Line;
  TLayoutDirection Direction = TLayoutDirection::Horizontal;
  TLineTravel Travel = TLineTravel::Forward;
  std::optional<TSourcePath> FromPath;
  std::optional<TSourcePath> ToPath;
};

struct TResolvedLine {
  TChord Line;
  std::optional<TSourcePath> HitPath;  // the path that stopped the line

  // The planned line meets a path other than its own two, or cannot be kept out of those.
  bool Obstructed = false;
};

// The source must be flattened, and outlive the resolver.
class TLineEndResolver {
 public:
  explicit TLineEndResolver(TVexoShapes& source);

  TResolvedLine ResolveLineEnds(const TPlannedLine& plan) const;

 private:
  TNodeSimpleArr Crossings(TSourcePath path, TVexoOnePath& probe) const;

  TVexoShapes& Source;
  std::vector<TSourcePath> Paths;  // in shape and path order, as the tree knows them
  TBoxTree Tree;
};

// Takes `shorter` off both ends; nothing is left of a line that is too short for that.
std::optional<TChord> ShortenLine(const TChord& line, double shorter);

}  // namespace vexo
