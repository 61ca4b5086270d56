// Reading one item of the host's document. A read throws when the host refuses it, or when a
// coordinate is not finite or does not fit the integers of 1/10000 mm.
#pragma once

#include <vector>

#include "base/color.h"
#include "host/core/shape_data.h"
#include "platform/com.h"

namespace vexo {

// A collection of the host, counted once. Unlike the host's, its indices start at 0.
class THostCollection {
 public:
  THostCollection(const TDispatch& owner, TMember name);

  int Count() const { return FCount; }
  TDispatch Item(int index) const;

 private:
  TDispatch Collection;
  int FCount;
  TMember ItemMethod = L"Item";
};

enum class TItemKind { Path, CompoundPath, Group, NonCurve, Unknown };

int ReadPageItemType(const TDispatch& item);
TItemKind ItemKindOf(int pageItemType);

// In millimetres.
TBoundRect ReadItemBox(const TDispatch& item);

// In host points.
struct THostPathPoint {
  TNodeSimple Anchor;
  TNodeSimple LeftDirection;
  TNodeSimple RightDirection;
};

// The members of a path's points, looked up on the first of them. Ids are not kept beyond a path.
struct TPathPointMembers {
  explicit TPathPointMembers(const TDispatch& point);

  TMember Anchor;
  TMember LeftDirection;
  TMember RightDirection;
};

// Four trips to the host for each point, and eight more.
std::vector<THostPathPoint> ReadPathPoints(const TDispatch& path);

// The fill colour, failing that the stroke colour, failing that black. Never throws.
TColor GetItemColor(const TDispatch& item);

}  // namespace vexo
