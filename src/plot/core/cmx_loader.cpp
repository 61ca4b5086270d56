#include "plot/core/cmx_loader.h"

#include <algorithm>

#include "base/cubic.h"
#include "base/failure.h"
#include "base/file_bytes.h"
#include "cmx/pages.h"

namespace vexo {
namespace {

// The bits of TCMXOneRecord::Attr.
constexpr std::uint16_t LaterSubPathAttr = 0x0002;
constexpr std::uint16_t FilledAttr = 0x1000;
constexpr std::uint16_t FillKnownAttr = 0x2000;
constexpr std::uint16_t OutlinedAttr = 0x0500;
constexpr std::uint16_t OutlineKnownAttr = 0x0A00;

TCMXOneRecord BlankRecord(const TCMXAttributes& attributes, const TCMXRect& box) {
  TCMXOneRecord record{.BoundBox = box};
  if (attributes.HasFill) record.Attr |= FilledAttr;
  if (attributes.HasOutline) record.Attr |= OutlinedAttr;
  if (attributes.Fill) {
    record.Attr |= FillKnownAttr;
    record.ColorFill = attributes.Fill->Color;
  }
  if (attributes.Outline) {
    record.Attr |= OutlineKnownAttr;
    record.ColorOut = attributes.Outline->Color;
    record.WidthOut = attributes.Outline->PenWidth;
  }
  return record;
}

void AddPolyCurve(TCMXRecords& records, const TCMXPolyCurve& curve) {
  TCMXOneRecord record = BlankRecord(curve.Attributes, curve.Box);
  record.WidthOut = std::max(record.WidthOut, 0);
  if (curve.Attributes.Fill && curve.Attributes.Fill->Reference == 0) record.ColorFill = 0;

  const auto endSubPath = [&] {
    if (SegmentCount(record.Node) == 0) return;
    records.Sbp.push_back(record);
    record.Attr |= LaterSubPathAttr;
  };
  for (std::size_t i = 0; i < curve.Nodes.size(); ++i) {
    if (curve.Nodes[i].Type == TCMXNodeType::Move) {
      endSubPath();
      record.Node = {curve.Nodes[i].Point};
    } else if (!record.Node.empty()) {
      AppendCMXSegment(record.Node, curve.Nodes, i, curve.Nodes[i - 1].Point);
    }
  }
  endSubPath();
}

void AddRectangle(TCMXRecords& records, const TCMXRectangle& rectangle) {
  records.Sbp.push_back(BlankRecord(rectangle.Attributes, rectangle.Box));
  records.Sbp.back().Node = rectangle.ControlPolygon();
}

}  // namespace

TCMXLoadResult LoadCMXFile(const std::filesystem::path& fileName, TCMXRecords& records,
                           const TPlotProgress& onProgress) {
  std::error_code ignored;
  if (!std::filesystem::exists(fileName, ignored)) return {.CMXLoadError = L"Error file opening!"};
  const std::optional<std::string> bytes = ReadFileBytes(fileName);
  if (!bytes) return {.CMXLoadError = L"File access denied!"};
  return LoadCMXBytes(*bytes, records, onProgress);
}

TCMXLoadResult LoadCMXBytes(std::string_view bytes, TCMXRecords& records,
                            const TPlotProgress& onProgress) {
  std::optional<TCMXHeader> header;
  Attempt([&] { header = ReadCMXHeader(bytes); });
  if (!header) return {.CMXLoadError = L"Wrong file format!"};
  if (header->IndexOffset == 0) return {};

  TCMXProgress progress(onProgress);
  const TCMXConsumer consumer{
      .OnPolyCurve = [&](const TCMXPolyCurve& curve) { AddPolyCurve(records, curve); },
      .OnRectangle = [&](const TCMXRectangle& rectangle) { AddRectangle(records, rectangle); },
      .OnProgress = [&](double fraction) { progress.StepProgress(fraction); }};
  const bool loaded = Attempt([&] {
    const TCMXReader file(bytes, header->Layout);
    const TCMXTables tables = ReadCMXTables(file, header->IndexOffset, TByteCmyk::TakeAsBlack);
    ClearCMXRecords(records);
    ReadCMXPages(file, tables, consumer);
  });
  return {.Loaded = loaded};
}

}  // namespace vexo
