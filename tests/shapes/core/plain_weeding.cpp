/*
 * Works out weeding lines, separators, merged boxes and path types by comparing everything with
 * everything. For the lines, TPlainLines first sends one line forward from each outer path to a
 * neighbour or the region's edge and notes which paths were reached. It then sends a line backward
 * from those that were not. PlainLines finally cuts lines that cross each other. Results keep the
 * order in which they are found, and later steps depend on it.
 */
#include "plain_weeding.h"

#include "shapes/core/cross_points.h"
#include "shapes/core/line_ends.h"

namespace vexo {
namespace {

// Axis 0 is x, axis 1 is y.
double& At(TNodeSimple& point, int axis) { return axis == 0 ? point.X : point.Y; }
double Low(const TRectDbl& box, int axis) { return axis == 0 ? box.Left : box.Bottom; }
double High(const TRectDbl& box, int axis) { return axis == 0 ? box.Right : box.Top; }

// Picks the direction in which the paths of a shape follow each other, comparing each path with up
// to five before and five after it. Paths side by side overlap in y, so more y overlaps give axis
// 0. Boxes 0 to 10 and 20 to 30 in x at the same height count 2 against 0, since each pair is seen
// from both ends. On a tie the longer side of the shape decides, and a square gives 1.
int AxisOf(const TVexoOneShape& shape) {
  const int count = static_cast<int>(shape.Curve.Path.size());
  int overlaps[2] = {};
  for (int j = 0; j < count; ++j) {
    for (int k = std::max(j - 5, 0); k <= std::min(j + 5, count - 1); ++k) {
      const TRectDbl& a = shape.Curve.Path[j].BoundBox;
      const TRectDbl& b = shape.Curve.Path[k].BoundBox;
      for (const int axis : {0, 1})
        overlaps[axis] += k != j && Low(a, axis) < High(b, axis) && High(a, axis) > Low(b, axis);
    }
  }
  if (overlaps[0] == overlaps[1]) return shape.BoundBox.Width() > shape.BoundBox.Height() ? 0 : 1;
  return overlaps[1] > overlaps[0] ? 0 : 1;
}

TVexoOnePath PathOf(const TChord& line) {
  return TVexoOnePath::CreatePathFromTwoPoints(line.Start, line.End);
}

class TPlainLines {
 public:
  explicit TPlainLines(TWeedingState& state)
      : State(state), Shapes(state.WeedSource.Shape), Points(FindCrossPoints(state.WeedSource)) {
    for (const auto& points : Points) Reached.emplace_back(points.size());
    // All forward lines must be done before the first backward one, because Backward reads the
    // marks that any of them may have set.
    ForOuterPaths(&TPlainLines::Forward);
    ForOuterPaths(&TPlainLines::Backward);
  }

  std::vector<TChord> Lines;

 private:
  void ForOuterPaths(void (TPlainLines::*step)(int, int, int)) {
    for (int i = 0; i < std::ssize(Shapes); ++i) {
      for (int j = 0; j < std::ssize(Points[i]); ++j)
        if (Shapes[i].Curve.Path[j].Type_ == TPathType::Outer)
          (this->*step)(i, j, AxisOf(Shapes[i]));
    }
  }

  TNodeSimple Near(int i, int j, int axis) {
    return axis ? Points[i][j].Bottom : Points[i][j].Left;
  }
  TNodeSimple Far(int i, int j, int axis) { return axis ? Points[i][j].Top : Points[i][j].Right; }

  // An outer path is met at its near side. Any other path is met at its far side, since a line
  // that starts inside a hole leaves through the opposite edge.
  TNodeSimple Target(int i, int k, int axis) {
    return Shapes[i].Curve.Path[k].Type_ == TPathType::Outer ? Near(i, k, axis) : Far(i, k, axis);
  }

  TChord Border(int i, int j, int axis) {
    TChord line{Far(i, j, axis), Far(i, j, axis)};
    At(line.End, axis) = High(State.WeedRegion, axis);
    return line;
  }

  double BorderDistance(int i, int j, int axis) {
    return SquaredPointsDistance(Border(i, j, axis).Start, Border(i, j, axis).End);
  }

  // The neighbour's index, or -1, and its squared distance.
  std::pair<int, double> Neighbour(int i, int j, int axis) {
    std::vector<TVexoOnePath>& paths = Shapes[i].Curve.Path;
    // Starting from the distance to the border means that a neighbour counts only if it is nearer
    // than the region's edge.
    std::pair best{-1, BorderDistance(i, j, axis)};
    for (int k = 0; k < std::ssize(paths); ++k) {
      // A hole is a possible target only for a path that lies in it.
      if (k == j || (paths[k].Type_ == TPathType::Hole &&
                     !paths[k].IsPointInsidePath(paths[j].Segment[0].StartNode)))
        continue;
      TNodeSimple start = Far(i, j, axis);
      TNodeSimple target = Target(i, k, axis);
      const double ahead = At(target, axis) - At(start, axis);
      const double aside = At(target, 1 - axis) - At(start, 1 - axis);
      const bool inLine = Low(paths[k].BoundBox, 1 - axis) <= High(paths[j].BoundBox, 1 - axis) &&
                          High(paths[k].BoundBox, 1 - axis) >= Low(paths[j].BoundBox, 1 - axis);
      const double distance = ahead * ahead + aside * aside;
      // The target must lie ahead and either share some extent across the axis or be at most twice
      // as far aside as ahead: 6 aside passes with 3 ahead, 7 does not. The strict comparison
      // keeps the lower index on a tie.
      if (ahead > 0 && (inLine || std::abs(aside) <= 2 * ahead) && distance < best.second)
        best = {k, distance};
    }
    return best;
  }

  void Forward(int i, int j, int axis) {
    const auto [along, alongDistance] = Neighbour(i, j, axis);
    const auto [across, acrossDistance] = Neighbour(i, j, 1 - axis);
    TChord line = Border(i, j, axis);
    if (along < 0 && across < 0) {
      // With no shape, source or target named, every path that is met is an obstacle and simply
      // ends the line.
      Resolve(-1, -1, -1, axis, 1, line);
      if (Hit.first >= 0) Reached[Hit.first][Hit.second][axis] = true;
      return Append(line);
    }
    int target = -1;
    int way = axis;
    // The distances are squared, so the other axis wins only when it is over three times nearer.
    // With 10 along, 4 across gives 160 > 100 and stays on the axis, while 3 across gives 90 and
    // leaves it.
    if (along >= 0 && (across < 0 || 10 * acrossDistance > alongDistance)) {
      target = along;
    } else if (!(BorderDistance(i, j, axis) < acrossDistance)) {
      target = across;
      way = 1 - axis;
    }
    if (target >= 0) line = {Far(i, j, way), Target(i, target, way)};
    if (!Resolve(i, j, target, way, 1, line)) {
      // The direct line was blocked, so a line to the border replaces it. Setting way here also
      // changes the direction under which the target is marked below.
      line = Border(i, j, way = axis);
      Resolve(i, j, target, way, 1, line);
    }
    if (target >= 0) Reached[i][target][way] = true;
    // Stopping somewhere on a path is not enough: the end must be within 0.1 of its near point to
    // spare it the backward line.
    if (Hit.first >= 0 && PointsDistance(line.End, Near(Hit.first, Hit.second, way)) < 0.1)
      Reached[Hit.first][Hit.second][way] = true;
    Append(line);
  }

  void Backward(int i, int j, int axis) {
    if (Reached[i][j][axis]) return;
    TChord line{Near(i, j, axis), Near(i, j, axis)};
    At(line.End, axis) = Low(State.WeedRegion, axis);
    Resolve(-1, -1, -1, axis, -1, line);
    Append(line);
  }

  // Trims the line to the free stretch between its source and the first thing it meets, and leaves
  // the path that stopped it in Hit. The result is false if a path other than source and target
  // was met, or if crossings left no progress along the axis on a line longer than 0.02. The line
  // is changed even then, so the caller must set it anew.
  bool Resolve(int shape, int from, int to, int axis, int sign, TChord& line) {
    // Both ends are drawn in so that the line does not touch the outlines it joins: 10 to 20
    // becomes 10.01 to 19.99, and backward 10 to 0 becomes 9.98 to 0.02.
    At(line.Start, axis) += sign > 0 ? 0.01 : -0.02;
    At(line.End, axis) -= sign > 0 ? 0.01 : -0.02;
    const TRectDbl box = line.Box();
    // The probe keeps the untrimmed line, so crossings do not depend on cuts already made.
    TVexoOnePath probe = PathOf(line);
    bool clear = true;
    bool crosses = false;
    Hit = {-1, -1};
    const auto meet = [&](int i, int p, TNodeSimple point) {
      crosses = true;
      if (i == shape && p == from) {
        // On the source itself the last crossing counts, so that the line starts where it finally
        // leaves that outline.
        if (sign * At(point, axis) > sign * At(line.Start, axis)) line.Start = point;
        return;
      }
      if (i != shape || p != to) clear = false;
      if (sign * At(point, axis) >= sign * At(line.End, axis)) return;
      line.End = point;
      Hit = {i, p};
    };
    for (int i = 0; i < std::ssize(Shapes); ++i) {
      if (!Shapes[i].BoundBox.Overlaps(box)) continue;
      for (int p = 0; p < std::ssize(Points[i]); ++p)
        for (const TNodeSimple point : Shapes[i].Curve.Path[p].GetIntersections(probe))
          meet(i, p, point);
    }
    const double progress = sign * (At(line.End, axis) - At(line.Start, axis));
    return clear && !(crosses && progress < 0.00001 && line.Length() > 0.02);
  }

  void Append(const TChord& line) {
    if (const auto kept = ShortenLine(line, State.WeedShorter)) Lines.push_back(*kept);
  }

  TWeedingState& State;
  std::vector<TVexoOneShape>& Shapes;
  TCrossPathShapes Points;
  std::vector<std::vector<std::array<bool, 2>>> Reached;
  std::pair<int, int> Hit;
};

std::vector<double> PlainGaps(const TVexoShapes& source, int axis) {
  std::vector<TAxisSpan> rows;
  for (const TRectDbl& box : source.PathBoxes()) {
    // A box widens only the first row it touches, and rows that come to overlap this way stay
    // separate. After 0-10 and 20-30, a box 5-25 gives the rows 0-25 and 20-30.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](TAxisSpan span) {
      return span.High >= Low(box, axis) && span.Low <= High(box, axis);
    });
    if (row == rows.end())
      rows.push_back({Low(box, axis), High(box, axis)});
    else
      *row = {std::min(row->Low, Low(box, axis)), std::max(row->High, High(box, axis))};
  }
  std::stable_sort(rows.begin(), rows.end(), [](auto a, auto b) { return a.Low < b.Low; });

  std::vector<double> middles;
  for (const TAxisSpan row : rows) {
    bool covered = false;
    double gap = HUGE_VAL;
    for (const TAxisSpan other : rows) {
      // A row whose upper end lies within another has no gap above it: 25 is covered by 20-30. For
      // plain rows 0-10 and 20-30 the middle is 15.
      covered |= other.Low <= row.High && row.High < other.High;
      if (other.Low > row.High) gap = std::min(gap, other.Low - row.High);
    }
    const double middle = row.High + gap / 2;
    const bool known = std::count(middles.begin(), middles.end(), middle) > 0;
    // The topmost row has no gap, and rows with the same upper end would give the same middle
    // twice.
    if (!covered && gap < HUGE_VAL && !known) middles.push_back(middle);
  }
  return middles;
}

}  // namespace

std::vector<TPathType> PlainPathTypes(TVexoOneCurve curve) {
  std::vector<TPathType> types;
  for (TVexoOnePath& path : curve.Path) {
    int type = path.Closed() ? 1 : 0;
    for (TVexoOnePath& other : curve.Path)
      if (&other != &path && other.IsPointInsidePath(path.Segment[0].StartNode)) type = -type;
    types.push_back(static_cast<TPathType>(type));
  }
  return types;
}

std::vector<TChord> PlainLines(TWeedingState state) {
  std::vector<TChord> lines = TPlainLines(state).Lines;
  for (std::size_t a = 0; a < lines.size(); ++a) {
    for (std::size_t b = a + 1; b < lines.size(); ++b) {
      if (!BoundBoxesOverlap(lines[a].Box(), lines[b].Box(), 0.00001)) continue;
      const auto crossing = SegmentsIntersection(lines[a], lines[b], 0.00001);
      // The longer line gives way, or the later one if they are equal. Lines are cut in place, so
      // later pairs compare the lengths left by earlier cuts.
      TChord& cut = lines[a].Length() > lines[b].Length() ? lines[a] : lines[b];
      if (crossing && PointsDistance(cut.Start, *crossing) < cut.Length()) cut.End = *crossing;
    }
  }
  return lines;
}

std::vector<TChord> PlainSeparators(const TWeedingState& state) {
  const TRectDbl& region = state.WeedRegion;
  std::vector<TChord> lines;
  for (const double y : PlainGaps(state.WeedSource, 1))
    lines.push_back({{region.Left, y}, {region.Right, y}});
  for (const double x : PlainGaps(state.WeedSource, 0))
    lines.push_back({{x, region.Bottom}, {x, region.Top}});
  return lines;
}

std::vector<TRectDbl> PlainBoxes(const TWeedingState& state) {
  std::vector<std::optional<TRectDbl>> boxes;
  for (const TVexoOneShape& shape : state.WeedSource.Shape) {
    const bool vertical = state.WeedBoxAuto && AxisOf(shape) == 1;
    for (const TVexoOnePath& path : shape.Curve.Path) {
      // For a shape that runs vertically the two margins change places, so they follow the
      // direction of its paths.
      boxes.emplace_back(vertical ? path.BoundBox.Grown(state.WeedBoxHeight, state.WeedBoxWidth)
                                  : path.BoundBox.Grown(state.WeedBoxWidth, state.WeedBoxHeight));
    }
  }
  for (auto& box : boxes) {
    // A box that has grown may now reach one it missed earlier in the same pass, so the search
    // repeats until nothing is absorbed. Absorbed boxes become empty and are skipped from then on.
    for (bool changed = box.has_value(); changed;) {
      changed = false;
      for (auto& other : boxes) {
        if (&other == &box || !other || !box->Overlaps(*other)) continue;
        box->Widen(*std::exchange(other, std::nullopt));
        changed = true;
      }
    }
  }
  std::vector<TRectDbl> left;
  for (const auto& box : boxes)
    if (box) left.push_back(*box);
  return left;
}

}  // namespace vexo
