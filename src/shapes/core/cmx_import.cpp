/*
 * Turns the figures of a CMX file into shapes measured in millimetres. The whole file is read into
 * memory; its header leads to the index, the index to the tables, and the page reader then calls
 * back for each figure. Each callback appends its shape at once, which is why shapes can remain
 * after a later failure.
 */
#include "shapes/core/cmx_import.h"

#include <span>

#include "base/failure.h"
#include "base/file_bytes.h"
#include "cmx/pages.h"

namespace vexo {
namespace {

constexpr double MmPerUnit = 1.0 / UnitsPerMm;

// The returned reference points into the newest shape, so use it before adding another. A missing
// fill or outline leaves the shape's initial colour values.
TVexoOneCurve& AddShape(TVexoShapes& shapes, const TCMXAttributes& attributes) {
  TVexoOneShape& shape = shapes.Shape.emplace_back();
  if (attributes.Fill) shape.Color.Fill = attributes.Fill->Color;
  if (attributes.Outline) {
    shape.Color.Outline = attributes.Outline->Color;
    shape.Color.Width = attributes.Outline->PenWidth;  // in the file's units, not in mm
  }
  return shape.Curve;
}

void AddPath(TVexoOneCurve& curve, std::span<const TCollectorPoint> polygon) {
  std::vector<TNodeSimple> nodes;
  nodes.reserve(polygon.size());
  for (const TCollectorPoint point : polygon)
    nodes.push_back({static_cast<double>(point.X), static_cast<double>(point.Y)});
  curve.AddPathFromNodesArray(nodes, MmPerUnit);
}

void AddPolyCurve(TVexoShapes& shapes, const TCMXPolyCurve& polyCurve) {
  TVexoOneCurve& curve = AddShape(shapes, polyCurve.Attributes);
  std::vector<TCollectorPoint> polygon;
  for (std::size_t i = 0; i < polyCurve.Nodes.size(); ++i) {
    if (i == 0 || polyCurve.Nodes[i].Type == TCMXNodeType::Move) {
      // On the first pass the polygon is still empty, and a Move followed directly by another
      // leaves a single point; AddPathFromNodesArray ignores both.
      AddPath(curve, polygon);
      polygon = {polyCurve.Nodes[i].Point};
    } else {
      // The first pass always takes the other branch, so the polygon has a last point here.
      AppendCMXSegment(polygon, polyCurve.Nodes, i, polygon.back());
    }
  }
  // No Move follows the last path, so it is added here.
  AddPath(curve, polygon);
}

void AddRectangle(TVexoShapes& shapes, const TCMXRectangle& rectangle) {
  AddPath(AddShape(shapes, rectangle.Attributes), rectangle.ControlPolygon());
}

}  // namespace

TCMXImportResult LoadShapesFromCMX(const std::filesystem::path& fileName, TVexoShapes& shapes) {
  // With an error code, a failed lookup counts as a missing file instead of throwing.
  std::error_code ignored;
  if (!std::filesystem::exists(fileName, ignored)) return {};
  const std::optional<std::string> bytes = ReadFileBytes(fileName);
  if (!bytes) return {.FailedStep = L"Assigning file"};
  return LoadShapesFromCMXBytes(*bytes, shapes);
}

TCMXImportResult LoadShapesFromCMXBytes(std::string_view bytes, TVexoShapes& shapes) {
  const TCMXConsumer consumer{
      .OnPolyCurve = [&](const TCMXPolyCurve& curve) { AddPolyCurve(shapes, curve); },
      .OnRectangle = [&](const TCMXRectangle& rectangle) { AddRectangle(shapes, rectangle); }};
  TCMXImportResult result;
  const bool read = Attempt([&] {
    const std::optional<TCMXHeader> header = ReadCMXHeader(bytes);
    // This leaves only the lambda: Attempt still succeeds, so Loaded stays false and no FailedStep
    // is set.
    if (!header || header->IndexOffset == 0) return;
    const TCMXReader file(bytes, header->Layout);
    ReadCMXPages(file, ReadCMXTables(file, header->IndexOffset, TByteCmyk::Convert), consumer);
    result.Loaded = true;
  });
  if (!read) result.FailedStep = L"Check file format";
  return result;
}

}  // namespace vexo
