// A drawing of the stand-in as plain values, in millimetres with y growing upwards.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "host/core/shape_data.h"

namespace vexo::standin {

struct TRgb {  // 0..255
  double Red = 0, Green = 0, Blue = 0;
};

struct TCmyk {  // 0..100
  double Cyan = 0, Magenta = 0, Yellow = 0, Black = 0;
};

using TPaint = std::variant<std::monostate, TRgb, TCmyk>;

// Values of PageItemType. Like a picture, the other kinds from 2 to 12 have nothing but a box.
inline constexpr int CompoundPathKind = 1;
inline constexpr int GroupKind = 3;
inline constexpr int PathKind = 5;
inline constexpr int PictureKind = 8;

struct TItem {
  int Kind = PathKind;
  TBoundRect Box = TBoundRect::Empty();  // measured once, by the builders below
  std::vector<TBezierNodeData> Points;   // a closed path does not repeat its first point
  bool Closed = false;
  std::vector<TItem> Members;  // of a compound path or a group
  bool Clipped = false;
  TPaint Fill;
  TPaint Stroke;
  std::string Refuses;  // a member that this item never answers, such as "Position"
};

struct TDocument {
  std::vector<TItem> Selection;
  std::wstring FullName = L"C:\\Signs\\sign.ai";  // empty if it was never saved
  std::vector<TItem> Added;  // what clients have created, in order; never measured
};

enum class TEnds { Open, Closed };

TItem PathItem(std::vector<TBezierNodeData> points, TEnds ends, const TPaint& fill = {});
TItem PolygonItem(const std::vector<TNodeSimple>& corners, TEnds ends, const TPaint& fill = {});

// Counter-clockwise from the bottom left corner.
TItem RectangleItem(const TBoundRect& box, const TPaint& fill = {});

TItem CompoundItem(std::vector<TItem> paths);
TItem GroupItem(std::vector<TItem> members);
TItem OtherItem(const TBoundRect& box, int kind = PictureKind);

// One path or compound path for each shape, filled with the shape's colour.
std::vector<TItem> ItemsOf(const TShapeData& data);

double PathLengthMm(const TItem& path);

// Host points that, read back as millimetres, never fall a hair short of `mm`: a round size in a
// drawing stays round when the library truncates it.
double ToPoints(double mm);

}  // namespace vexo::standin
