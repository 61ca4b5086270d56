/*
 * Turns the body of one polycurve or rectangle instruction into a figure whose points have passed
 * through the transform, and builds Bézier control polygons. Attributes are read first and the
 * geometry behind them. A tagged body is read straight through, while an untagged polycurve is
 * first searched for its node list, which marks where the attributes end. In a polygon the first
 * point is followed by three for each segment, two controls and an end, even for a straight line.
 */
#include "cmx/figures.h"

#include <cstdlib>

namespace vexo {
namespace {

constexpr int CountSize = 2;
constexpr int EndTagSize = 1;
constexpr int NodeTypeShift = 6;

// An instruction may be padded to an even size.
constexpr TFileOffset MostPadding = 1;

// The product and the shift are cut to integers separately: 3 with scale 0.5 and shift 0.7 gives 1
// + 0 = 1. The sum is made in 64 bits, so Narrow gets it before it can overflow.
int Transformed(int coordinate, double scale, double shift) {
  return Narrow(std::int64_t{Trunc(coordinate * scale)} + Trunc(shift));
}

TCollectorPoint Transformed(TCollectorPoint point, const TCMXMatrix& matrix) {
  return {Transformed(point.X, matrix.ScaleX, matrix.ShiftX),
          Transformed(point.Y, matrix.ScaleY, matrix.ShiftY)};
}

TBox<int> BoxBetween(TCollectorPoint topLeft, TCollectorPoint bottomRight) {
  return {topLeft.X, bottomRight.Y, bottomRight.X, topLeft.Y};
}

TBox<int> ReadBox(TCMXReader& reader) {
  const TCollectorPoint topLeft = reader.ReadPoint();
  return BoxBetween(topLeft, reader.ReadPoint());
}

// Whether a count, that many nodes and a box that holds them all fill the reader's bytes.
bool IsNodeList(TCMXReader reader) {
  const int count = reader.ReadUInt16();
  TCMXReader atBox = reader.At(reader.Position() + count * reader.NodeSize());
  // With 16-bit coords, 3 nodes take 2 + 15 + 8 = 25 bytes, so 25 or 26 must remain from the count
  // on. Once this holds, the reads below stay within the bytes.
  const TFileOffset padding = reader.Size() - atBox.Position() - 4 * reader.CoordSize();
  if (count == 0 || padding < 0 || padding > MostPadding) return false;

  const TBox<int> box = ReadBox(atBox);
  for (int i = 0; i < count; ++i)
    if (!box.Overlaps(TBox<int>::Around(reader.ReadPoint()))) return false;
  return true;
}

// Untagged attributes do not tell their size, so what follows them is found by its looks.
TFileOffset FindNodeList(const TCMXReader& atAttributes) {
  for (TFileOffset start = atAttributes.Position() + 1; start + CountSize <= atAttributes.Size();
       ++start)
    if (IsNodeList(atAttributes.At(start))) return start;
  throw TCMXError("A polycurve of the metafile has no points.");
}

std::vector<TNd> ReadNodes(TCMXReader& reader, const TCMXMatrix& transform) {
  reader.EnterTag();
  const int count = reader.Tagged() ? reader.ReadInt16() : reader.ReadUInt16();
  // Checked before the vector is made, so that a wrong count cannot claim memory for nodes that
  // the body has no bytes for.
  if (count < 0 || count * reader.NodeSize() > reader.Size() - reader.Position())
    throw TCMXError("A polycurve of the metafile has no room for its points.");

  std::vector<TNd> nodes(count);
  for (TNd& node : nodes) node.Point = Transformed(reader.ReadPoint(), transform);
  // The types come after all the points, one byte for each node. The top two bits hold the type:
  // 0x80 gives 2, a curve.
  for (TNd& node : nodes) node.Type = static_cast<TCMXNodeType>(reader.ReadByte() >> NodeTypeShift);
  return nodes;
}

}  // namespace

std::vector<TCollectorPoint> TCMXRectangle::ControlPolygon() const {
  const TCollectorPoint start{Box.Left, Box.Bottom};
  std::vector<TCollectorPoint> polygon{start};
  // Each edge repeats its ends as controls, so the four edges give 1 + 4 * 3 = 13 points.
  for (const TCollectorPoint corner :
       {{Box.Left, Box.Top}, {Box.Right, Box.Top}, {Box.Right, Box.Bottom}, start})
    polygon.insert(polygon.end(), {polygon.back(), corner, corner});
  return polygon;
}

TCMXPolyCurve ReadCMXPolyCurve(TCMXReader reader, const TCMXContext& context) {
  TCMXPolyCurve curve;
  if (reader.Tagged()) {
    curve.Attributes = ReadCMXRenderingAttr(reader, context.Tables);
  } else {
    // The outline is read back from the node list, so the list must be found before the attributes
    // are read.
    const TFileOffset nodeList = FindNodeList(reader);
    curve.Attributes = ReadCMXAttrEnds(reader, nodeList, context.Tables);
    reader.Seek(nodeList);
  }
  curve.Nodes = ReadNodes(reader, context.Transform);
  reader.EnterTag();
  curve.Box = ReadBox(reader);
  return curve;
}

TCMXRectangle ReadCMXRectangle(TCMXReader reader, const TCMXContext& context) {
  const TFileOffset end = reader.Size() - (reader.Tagged() ? EndTagSize : 0);
  const TFileOffset boxSize = 4 * reader.CoordSize();
  const TFileOffset unusedSize = boxSize + 8;

  const TCMXAttributes attributes = ReadCMXRenderingAttr(reader, context.Tables);
  reader.EnterTag();
  reader.Skip(unusedSize);

  // The corners have 32 bits in every layout, unless the room left is just that of four coords.
  const bool areCoords = std::abs(end - boxSize - reader.Position()) <= MostPadding;
  // With 16-bit coords, 8 bytes left mean coords and 16 mean 32-bit corners. Untagged coords are
  // counted back from the end, so a spare byte falls before them.
  if (areCoords && !reader.Tagged()) reader.Seek(end - boxSize);
  const auto readCorner = [&] {
    const TCollectorPoint corner =
        areCoords ? reader.ReadPoint() : TCollectorPoint{reader.ReadInt32(), reader.ReadInt32()};
    return Transformed(corner, context.Transform);
  };
  const TCollectorPoint topLeft = readCorner();
  const TCollectorPoint bottomRight = readCorner();

  if (end - reader.Position() > MostPadding)
    throw TCMXError("A rectangle of the metafile is longer than expected.");
  return {attributes, BoxBetween(topLeft, bottomRight)};
}

// The two nodes before a curve node are its controls. Move and control nodes add nothing
// themselves, so a caller can pass every index in turn.
void AppendCMXSegment(std::vector<TCollectorPoint>& polygon, const std::vector<TNd>& nodes,
                      std::size_t index, TCollectorPoint lineStart) {
  const TNd& node = nodes[index];
  if (node.Type == TCMXNodeType::Line)
    polygon.insert(polygon.end(), {lineStart, node.Point, node.Point});
  if (node.Type == TCMXNodeType::Curve && index >= 2)
    polygon.insert(polygon.end(), {nodes[index - 2].Point, nodes[index - 1].Point, node.Point});
}

}  // namespace vexo
