#include "standin/sample_sign.h"

#include <cmath>
#include <map>
#include <string_view>
#include <utility>

namespace vexo::standin {
namespace {

constexpr double SignWidthMm = 600;
constexpr TRgb Orange{230, 126, 0};
constexpr TCmyk DarkBlue{100, 60, 0, 45};

// The length of the handles that make a quarter circle of radius 1.
constexpr double QuarterCircleHandle = 0.5522847498;

// A corner of an outline. Only a right angle can be rounded.
struct TCorner {
  double X = 0;
  double Y = 0;
  double Radius = 0;
};

using TOutline = std::vector<TCorner>;

struct TGlyph {
  double Width = 0;
  std::vector<TOutline> Outlines;  // the outer one counter-clockwise, then the holes clockwise
};

constexpr double GlyphHeight = 100;

// clang-format off
const std::map<char, TGlyph> Glyphs{
    {'A', {88, {{{0, 0}, {21, 0}, {27.5, 20}, {60.5, 20}, {67, 0}, {88, 0}, {55, 100}, {33, 100}},
                {{33, 37}, {44, 71}, {55, 37}}}}},
    {'B', {74, {{{0, 0}, {74, 0, 28}, {74, 52, 22}, {52, 52}, {71, 52, 19}, {71, 100, 27},
                 {0, 100}},
                {{20, 17}, {20, 43}, {54, 43, 13}, {54, 17, 13}},
                {{20, 60}, {20, 83}, {51, 83, 11.5}, {51, 60, 11.5}}}}},
    {'C', {74, {{{0, 0, 44}, {74, 0}, {74, 18}, {20, 18, 26}, {20, 82, 26}, {74, 82}, {74, 100},
                 {0, 100, 44}}}}},
    {'E', {66, {{{0, 0}, {66, 0}, {66, 18}, {20, 18}, {20, 42}, {59, 42}, {59, 60}, {20, 60},
                 {20, 82}, {66, 82}, {66, 100}, {0, 100}}}}},
    {'F', {66, {{{0, 0}, {20, 0}, {20, 39}, {59, 39}, {59, 57}, {20, 57}, {20, 82}, {66, 82},
                 {66, 100}, {0, 100}}}}},
    {'N', {82, {{{0, 0}, {20, 0}, {20, 66}, {62, 0}, {82, 0}, {82, 100}, {62, 100}, {62, 34},
                 {20, 100}, {0, 100}}}}},
    {'O', {94, {{{0, 0, 47}, {94, 0, 47}, {94, 100, 47}, {0, 100, 47}},
                {{20, 18, 27}, {20, 82, 27}, {74, 82, 27}, {74, 18, 27}}}}},
    {'P', {74, {{{0, 0}, {20, 0}, {20, 34}, {74, 34, 33}, {74, 100, 33}, {0, 100}},
                {{20, 52}, {20, 82}, {54, 82, 15}, {54, 52, 15}}}}},
    {'R', {77, {{{0, 0}, {20, 0}, {20, 37}, {33, 37}, {54, 0}, {77, 0}, {53, 40}, {73, 40, 20},
                 {73, 100, 31}, {0, 100}},
                {{20, 54}, {20, 82}, {53, 82, 14}, {53, 54, 14}}}}},
    {'*', {76, {{{38, 32}, {56, 50}, {38, 68}, {20, 50}}}}}};
// clang-format on

TNodeSimple Toward(const TCorner& from, const TCorner& to, double distance) {
  const double length = std::hypot(to.X - from.X, to.Y - from.Y);
  return {from.X + (to.X - from.X) / length * distance,
          from.Y + (to.Y - from.Y) / length * distance};
}

// Appends the anchor, unless the piece before already ends there.
TBezierNodeData& AnchorAt(std::vector<TBezierNodeData>& points, TNodeSimple at) {
  if (points.empty() || TNodeSimple{points.back().X, points.back().Y} != at)
    points.push_back(TBezierNodeData::Corner(at.X, at.Y));
  return points.back();
}

std::vector<TBezierNodeData> PointsOf(const TOutline& outline) {
  std::vector<TBezierNodeData> points;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const TCorner& before = outline[(i + outline.size() - 1) % outline.size()];
    const TCorner& corner = outline[i];
    const TCorner& after = outline[(i + 1) % outline.size()];
    TBezierNodeData& start = AnchorAt(points, Toward(corner, before, corner.Radius));
    if (corner.Radius == 0) continue;

    const double handleGap = corner.Radius * (1 - QuarterCircleHandle);
    const TNodeSimple startHandle = Toward(corner, before, handleGap);
    const TNodeSimple endHandle = Toward(corner, after, handleGap);
    const TNodeSimple end = Toward(corner, after, corner.Radius);
    start.prx = startHandle.X;
    start.pry = startHandle.Y;
    points.push_back({end.X, end.Y, endHandle.X, endHandle.Y, end.X, end.Y});
  }
  return points;
}

TItem Letter(const TGlyph& glyph, TNodeSimple origin, double scale, const TPaint& fill) {
  const auto place = [&](double& x, double& y) {
    x = origin.X + x * scale;
    y = origin.Y + y * scale;
  };
  std::vector<TItem> paths;
  for (const TOutline& outline : glyph.Outlines) {
    std::vector<TBezierNodeData> points = PointsOf(outline);
    for (TBezierNodeData& point : points) {
      place(point.X, point.Y);
      place(point.plx, point.ply);
      place(point.prx, point.pry);
    }
    paths.push_back(PathItem(std::move(points), TEnds::Closed, fill));
  }
  return paths.size() == 1 ? std::move(paths[0]) : CompoundItem(std::move(paths));
}

// The letters are spaced out to the width of the sign.
TItem TextLine(std::string_view text, double bottomMm, double heightMm, const TPaint& fill) {
  const double scale = heightMm / GlyphHeight;
  double spareMm = SignWidthMm;
  for (const char letter : text) spareMm -= Glyphs.at(letter).Width * scale;

  std::vector<TItem> letters;
  double leftMm = 0;
  for (const char letter : text) {
    const TGlyph& glyph = Glyphs.at(letter);
    letters.push_back(Letter(glyph, {leftMm, bottomMm}, scale, fill));
    leftMm += glyph.Width * scale + spareMm / static_cast<double>(text.size() - 1);
  }
  return GroupItem(std::move(letters));
}

}  // namespace

TDocument SampleSign() {
  return {.Selection = {TextLine("OPEN", 140, 160, Orange),
                        RectangleItem({0, 107, 265, 113}, DarkBlue), OtherItem({282, 95, 318, 125}),
                        RectangleItem({335, 107, SignWidthMm, 113}, DarkBlue),
                        TextLine("BAR*CAFE", 0, 80, DarkBlue)},
          .FullName = L"C:\\Signs\\Open.ai"};
}

}  // namespace vexo::standin
