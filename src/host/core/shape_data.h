// The collected artwork: one shape per selected item, in millimetres, y growing upwards.
#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "base/plane.h"

namespace vexo {

using TBoundRect = TBox<double>;

constexpr TRectDbl ToRectDbl(const TBoundRect& box) {
  return {box.Left, box.Bottom, box.Right, box.Top};
}

// An anchor with the handle of the segment that ends (pl) and of the one that starts (pr) there.
template <class T>
struct TBezierNode {
  T X{}, Y{};
  T plx{}, ply{};
  T prx{}, pry{};

  static TBezierNode Corner(T x, T y) { return {x, y, x, y, x, y}; }
  bool operator==(const TBezierNode&) const = default;
};

using TBezierNodeData = TBezierNode<double>;  // mm
using TBezierINTNodeData = TBezierNode<int>;  // 1/10000 mm

// A point of a flattened sub-path.
struct TNodeData {
  double X = 0;
  double Y = 0;
  bool Key = false;      // the point is an anchor
  int ParentIndex = -1;  // the anchor's index in Bezier
};

struct TSbpData {
  bool Closed = false;
  bool IsCurve = false;                 // false: the box of an item that is not a path
  double Length = 0;                    // as the host reports it, when asked for
  std::vector<TBezierNodeData> Bezier;  // a closed path repeats its first node at the end

  // Derived by FlattenShapeData.
  std::vector<TBezierINTNodeData> BezierINT;
  std::vector<TNodeData> Node;
  TBoundRect BoundBox;
  bool IsOutside = false;
};

struct TOneShapeData {
  std::vector<TSbpData> Sbp;
  TColor Color = 0;

  // Derived by FlattenShapeData.
  TBoundRect BoundBox;
  double Length = 0;
};

struct TShapeData {
  std::vector<TOneShapeData> Shape;
  std::wstring FileName;
  TBoundRect BoundBox = TBoundRect::Empty();
};

// The sub-path as a control polygon in integer units. Throws when it has no node.
std::vector<TCollectorPoint> ToControlPolygon(const TSbpData& subPath);

}  // namespace vexo
