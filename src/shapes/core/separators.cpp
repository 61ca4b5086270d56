#include "shapes/core/separators.h"

#include "base/box_tree.h"
#include "shapes/core/layout_direction.h"

namespace vexo {
namespace {

// Columns are treated as rows: each path is reduced to a strip without width, whose height is what
// the path covers of `axis`.
std::vector<TRectDbl> Strips(const TVexoShapes& source, TLayoutDirection axis) {
  std::vector<TRectDbl> strips;
  for (const TRectDbl& box : source.PathBoxes()) {
    const TAxisSpan span = SpanAlong(axis, box);
    if (!box.IsEmpty()) strips.push_back({.Bottom = span.Low, .Top = span.High});
  }
  return strips;
}

// A strip joins the oldest row that it meets, or founds one. Rows that grow into each other stay
// apart.
std::vector<TRectDbl> GatherRows(std::vector<TRectDbl> strips) {
  TBoxTree rows(strips);  // a row goes by the index of its founder, and grows in its place
  for (std::size_t i = 0; i < strips.size(); ++i) rows.Remove(i);
  for (std::size_t i = 0; i < strips.size(); ++i) {
    const TRectDbl strip = std::exchange(strips[i], TRectDbl::Empty());
    const std::vector<std::size_t> met = rows.Overlapping(strip);
    const std::size_t row = met.empty() ? i : met.front();
    strips[row].Widen(strip);
    rows.Replace(row, strips[row]);
  }
  std::erase_if(strips, [](const TRectDbl& strip) { return strip.IsEmpty(); });
  return strips;
}

// The middle of the gap above each row whose top no other row covers, lowest row first. Rows that
// have grown to one top share a gap.
std::vector<double> GapMiddles(std::vector<TRectDbl> rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const TRectDbl& a, const TRectDbl& b) { return a.Bottom < b.Bottom; });
  std::vector<double> highestTop;  // of the rows up to each one
  highestTop.reserve(rows.size());
  for (const TRectDbl& row : rows)
    highestTop.push_back(highestTop.empty() ? row.Top : std::max(highestTop.back(), row.Top));

  std::vector<double> middles;
  for (const TRectDbl& row : rows) {
    const auto above = std::partition_point(
        rows.begin(), rows.end(), [&](const TRectDbl& other) { return other.Bottom <= row.Top; });
    const bool covered = highestTop[above - rows.begin() - 1] > row.Top;
    if (!covered && above != rows.end()) middles.push_back(row.Top + (above->Bottom - row.Top) / 2);
  }
  middles.erase(std::unique(middles.begin(), middles.end()), middles.end());
  return middles;
}

void AddSeparators(const TWeedingState& state, TLayoutDirection direction, TVexoOneCurve& curve) {
  for (const double middle : GapMiddles(GatherRows(Strips(state.WeedSource, Across(direction))))) {
    const TChord line = LineAlong(direction, SpanAlong(direction, state.WeedRegion), middle);
    curve.AddPathLine(line.Start, line.End);
  }
}

}  // namespace

void AddSeparatorLines(TWeedingState& state) {
  const auto wanted = [&](TWeedSeparators kind) {
    return state.WeedSeparators == kind || state.WeedSeparators == TWeedSeparators::Both;
  };
  TVexoOneShape shape{.Color = SeparatorColor};
  if (wanted(TWeedSeparators::Horizontal))
    AddSeparators(state, TLayoutDirection::Horizontal, shape.Curve);
  if (wanted(TWeedSeparators::Vertical))
    AddSeparators(state, TLayoutDirection::Vertical, shape.Curve);
  if (shape.Curve.HasPath()) state.WeedLines.AddShape(std::move(shape), TBoxUpdate::ReCalculate);
}

}  // namespace vexo
