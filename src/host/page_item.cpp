/*
 * Reads type, box, points and colour of one item through automation calls. Coordinates pass a
 * range check as they are read, so that the later conversion to integer units can't fail on them.
 * Geometry errors reach the caller, while colour errors are absorbed and lead on to the next
 * choice of colour.
 */
#include "host/page_item.h"

#include <algorithm>
#include <optional>

#include "base/failure.h"

namespace vexo {
namespace {

constexpr int CompoundPathType = 1;
constexpr int GroupType = 3;
constexpr int PathType = 5;
constexpr int LastKnownType = 12;

constexpr double FullIntensity = 255;
constexpr double FullInkPercent = 100;

// The converted value is dropped; the call is made for the exception it throws.
void RequireInRange(TNodeSimple mm) { static_cast<void>(ToUnits(mm)); }

TNodeSimple ReadPoint(const TDispatch& owner, TMember name) {
  const std::vector<TVariant> pair = owner.Get(name).ToArray();
  // `at` throws if the host returns fewer than two numbers.
  const TNodeSimple point{pair.at(0).ToDouble(), pair.at(1).ToDouble()};
  // The limit applies to millimetres, so the check converts, though the point is returned in host
  // points.
  RequireInRange(FromHostPoints(point));
  return point;
}

// Clamping comes before the fraction is cut off: 300 becomes 255 and 127.5 becomes 127.
int ToComponent(double intensity) { return Trunc(std::clamp(intensity, 0.0, FullIntensity)); }

TColor ReadRgb(const TDispatch& color) {
  const auto component = [&](TMember name) { return ToComponent(color.Get(name).ToDouble()); };
  const int red = component(L"Red");
  const int green = component(L"Green");
  return MakeColor(red, green, component(L"Blue"));
}

TColor ReadCmyk(const TDispatch& color) {
  const auto ink = [&](TMember name) { return color.Get(name).ToDouble() / FullInkPercent; };
  const double cyan = ink(L"Cyan");
  const double magenta = ink(L"Magenta");
  const double yellow = ink(L"Yellow");
  const double black = ink(L"Black");
  const auto under = [&](double share) {
    // Black covers its share first and the ink takes its part of what is left. Cyan 50 with black
    // 50 gives 0.5 * 0.5 + 0.5 = 0.75, hence 0.25 * 255 = 63.75, cut to 63.
    return ToComponent((1 - (share * (1 - black) + black)) * FullIntensity);
  };
  return MakeColor(under(cyan), under(magenta), under(yellow));
}

// A colour object shows its model only by refusing the components of the other.
std::optional<TColor> ReadPaint(const TDispatch& item, TMember isPainted, TMember paint) {
  std::optional<TColor> result;
  Attempt([&] {
    if (!item.Get(isPainted).ToBool()) return;
    const TDispatch color = item.Get(paint).ToObject();
    // ReadRgb throws before anything is assigned, so a refusal leaves `result` empty for the CMYK
    // attempt. If that fails as well, the outer Attempt ends it and the item counts as not
    // painted.
    if (!Attempt([&] { result = ReadRgb(color); })) result = ReadCmyk(color);
  });
  return result;
}

}  // namespace

THostCollection::THostCollection(const TDispatch& owner, TMember name)
    : Collection(owner.Get(name).ToObject()), FCount(Collection.Get(L"Count").ToInt()) {
  // Looks the name up once for all later Item calls; an empty collection is spared the trip.
  if (FCount > 0) ItemMethod = Collection.LookUp(ItemMethod);
}

TDispatch THostCollection::Item(int index) const {
  return Collection.Call(ItemMethod, {index + 1}).ToObject();
}

int ReadPageItemType(const TDispatch& item) { return item.Get(L"PageItemType").ToInt(); }

TItemKind ItemKindOf(int pageItemType) {
  if (pageItemType == PathType) return TItemKind::Path;
  if (pageItemType == CompoundPathType) return TItemKind::CompoundPath;
  if (pageItemType == GroupType) return TItemKind::Group;
  // So 7 is a NonCurve item, while 0 and 13 are Unknown.
  return pageItemType > 0 && pageItemType <= LastKnownType ? TItemKind::NonCurve
                                                           : TItemKind::Unknown;
}

TBoundRect ReadItemBox(const TDispatch& item) {
  const TNodeSimple topLeft = FromHostPoints(ReadPoint(item, L"Position"));
  TBoundRect box{.Left = topLeft.X, .Top = topLeft.Y};
  box.Right = box.Left + item.Get(L"Width").ToDouble() * PointsToMM;
  // Y grows upwards, so the height is taken off the top: a top of 10 mm and a height of 4 mm give
  // a bottom of 6 mm.
  box.Bottom = box.Top - item.Get(L"Height").ToDouble() * PointsToMM;
  // ReadPoint has checked only the top left corner, and the size could still carry the opposite
  // one out of range.
  RequireInRange({box.Right, box.Bottom});
  return box;
}

TPathPointMembers::TPathPointMembers(const TDispatch& point)
    : Anchor(point.LookUp(L"Anchor")),
      LeftDirection(point.LookUp(L"LeftDirection")),
      RightDirection(point.LookUp(L"RightDirection")) {}

std::vector<THostPathPoint> ReadPathPoints(const TDispatch& path) {
  const THostCollection pathPoints(path, L"PathPoints");
  std::vector<THostPathPoint> points;
  // Optional, because a path without points has no first point to look the members up on.
  std::optional<TPathPointMembers> members;
  for (int i = 0; i < pathPoints.Count(); ++i) {
    const TDispatch point = pathPoints.Item(i);
    if (!members) members.emplace(point);
    points.push_back({ReadPoint(point, members->Anchor), ReadPoint(point, members->LeftDirection),
                      ReadPoint(point, members->RightDirection)});
  }
  return points;
}

TColor GetItemColor(const TDispatch& item) {
  if (const std::optional<TColor> fill = ReadPaint(item, L"Filled", L"FillColor")) return *fill;
  return ReadPaint(item, L"Stroked", L"StrokeColor").value_or(0);
}

}  // namespace vexo
