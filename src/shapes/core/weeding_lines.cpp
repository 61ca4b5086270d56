#include "shapes/core/weeding_lines.h"

#include <set>
#include <tuple>

#include "shapes/core/line_ends.h"
#include "shapes/core/neighbours.h"

namespace vexo {
namespace {

// How much nearer, in squared distance, a neighbour across the shape's direction must be to win.
constexpr double DirectionRatio = 10;

// Lines that are closer than this make one cut twice, which goes through the backing.
constexpr double SameCutMm = 0.1;

class TLineBuilder {
 public:
  TLineBuilder(TWeedingState& state, const TCrossPathShapes& crossShapes)
      : State(state), CrossShapes(crossShapes), Resolver(state.WeedSource) {}

  void AddForwardLines(std::size_t shape) {
    TVexoOneCurve& curve = State.WeedSource.Shape[shape].Curve;
    const TLayoutDirection direction = ChooseLayoutDirection(State.WeedSource.Shape[shape]);
    const TNeighbourFinder along(curve, CrossShapes[shape], direction);
    const TNeighbourFinder across(curve, CrossShapes[shape], Across(direction));
    for (std::size_t path = 0; path < curve.Path.size(); ++path) {
      if (curve.Path[path].Type_ != TPathType::Outer) continue;
      const TSourcePath from{shape, path};
      const auto inLine = along.Nearest(path, SquaredDistanceToBorder(from, direction));
      const auto beside = across.Nearest(path, SquaredDistanceToBorder(from, Across(direction)));
      if (inLine || beside)
        AddNeighbourLine(from, ChooseLine(from, direction, inLine, beside), direction);
      else
        AddLoneLine(from, direction);
    }
  }

  // Needs the forward lines of all shapes.
  void AddReverseLines(std::size_t shape) {
    const TVexoOneCurve& curve = State.WeedSource.Shape[shape].Curve;
    const TLayoutDirection direction = ChooseLayoutDirection(State.WeedSource.Shape[shape]);
    const double border = SpanAlong(direction, State.WeedRegion).Low;
    for (std::size_t path = 0; path < curve.Path.size(); ++path) {
      if (curve.Path[path].Type_ != TPathType::Outer) continue;
      if (Reached.contains({shape, path, direction})) continue;
      const TChord line = Run(CrossShapes[shape][path].First(direction), direction, border);
      Append(Resolver.ResolveLineEnds({line, direction, TLineTravel::Reverse}).Line);
    }
  }

  TVexoOneCurve TakeLines() { return std::move(Lines); }

 private:
  static TChord Run(TNodeSimple start, TLayoutDirection direction, double end) {
    return {start, PointAlong(direction, end, Along(Across(direction), start))};
  }

  TNodeSimple StartOf(TSourcePath from, TLayoutDirection direction) const {
    return CrossShapes[from.Shape][from.Path].Last(direction);
  }

  TChord BorderLine(TSourcePath from, TLayoutDirection direction) const {
    return Run(StartOf(from, direction), direction, SpanAlong(direction, State.WeedRegion).High);
  }

  double SquaredDistanceToBorder(TSourcePath from, TLayoutDirection direction) const {
    const TChord line = BorderLine(from, direction);
    return SquaredPointsDistance(line.Start, line.End);
  }

  // At least one of the two neighbours exists.
  TPlannedLine ChooseLine(TSourcePath from, TLayoutDirection direction,
                          const std::optional<TWeedingNeighbour>& inLine,
                          const std::optional<TWeedingNeighbour>& beside) const {
    const auto lineTo = [&](const TWeedingNeighbour& neighbour, TLayoutDirection way) {
      return TPlannedLine{.Line = {StartOf(from, way), neighbour.Target},
                          .Direction = way,
                          .FromPath = from,
                          .ToPath = TSourcePath{from.Shape, neighbour.Path}};
    };
    if (inLine && (!beside || DirectionRatio * beside->SquaredDistance > inLine->SquaredDistance))
      return lineTo(*inLine, direction);
    if (beside && beside->SquaredDistance <= SquaredDistanceToBorder(from, direction))
      return lineTo(*beside, Across(direction));
    return {.Line = BorderLine(from, direction), .Direction = direction, .FromPath = from};
  }

  // A line that something obstructs heads for the border instead; its target counts as reached all
  // the same.
  void AddNeighbourLine(TSourcePath from, TPlannedLine plan, TLayoutDirection direction) {
    TResolvedLine resolved = Resolver.ResolveLineEnds(plan);
    if (resolved.Obstructed) {
      plan.Line = BorderLine(from, direction);
      plan.Direction = direction;
      resolved = Resolver.ResolveLineEnds(plan);
    }
    MarkReached(plan.ToPath, plan.Direction);
    if (WouldBeRetraced(resolved, plan.Direction)) MarkReached(resolved.HitPath, plan.Direction);
    Append(resolved.Line);
  }

  // Whether the line ends where the reverse line of the path that stopped it would start.
  bool WouldBeRetraced(const TResolvedLine& resolved, TLayoutDirection direction) const {
    if (!resolved.HitPath) return false;
    const auto [shape, path] = *resolved.HitPath;
    return PointsDistance(resolved.Line.End, CrossShapes[shape][path].First(direction)) < SameCutMm;
  }

  // With no neighbour in its own shape, a path reaches whatever lies between it and the border.
  void AddLoneLine(TSourcePath from, TLayoutDirection direction) {
    const TResolvedLine resolved =
        Resolver.ResolveLineEnds({BorderLine(from, direction), direction});
    MarkReached(resolved.HitPath, direction);
    Append(resolved.Line);
  }

  void MarkReached(const std::optional<TSourcePath>& path, TLayoutDirection direction) {
    if (path) Reached.emplace(path->Shape, path->Path, direction);
  }

  void Append(const TChord& line) {
    if (const auto shortened = ShortenLine(line, State.WeedShorter))
      Lines.AddPathLine(shortened->Start, shortened->End);
  }

  TWeedingState& State;
  const TCrossPathShapes& CrossShapes;
  const TLineEndResolver Resolver;

  // The paths, by shape and index, at whose left or bottom a line arrives.
  std::set<std::tuple<std::size_t, std::size_t, TLayoutDirection>> Reached;
  TVexoOneCurve Lines;
};

}  // namespace

void BuildWeedingLines(TWeedingState& state, const TCrossPathShapes& crossShapes) {
  TLineBuilder builder(state, crossShapes);
  for (std::size_t shape = 0; shape < crossShapes.size(); ++shape) builder.AddForwardLines(shape);
  for (std::size_t shape = 0; shape < crossShapes.size(); ++shape) builder.AddReverseLines(shape);
  state.WeedLines.AddShape({.Curve = builder.TakeLines()}, TBoxUpdate::ReCalculate);
}

}  // namespace vexo
