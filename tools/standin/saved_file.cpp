#include "standin/saved_file.h"

#include <fstream>
#include <iomanip>

namespace vexo::standin {
namespace {

constexpr int Decimals = 8;

void WritePoint(std::ostream& out, double xMm, double yMm) {
  out << ToPoints(xMm) << ' ' << ToPoints(yMm) << ' ';
}

void WriteSegment(std::ostream& out, const TBezierNodeData& from, const TBezierNodeData& to) {
  const bool straight =
      from.prx == from.X && from.pry == from.Y && to.plx == to.X && to.ply == to.Y;
  if (!straight) {
    WritePoint(out, from.prx, from.pry);
    WritePoint(out, to.plx, to.ply);
  }
  WritePoint(out, to.X, to.Y);
  out << (straight ? "L\n" : "C\n");
}

void WritePath(std::ostream& out, const TItem& path) {
  const std::vector<TBezierNodeData>& points = path.Points;
  if (points.empty()) return;
  WritePoint(out, points.front().X, points.front().Y);
  out << "m\n";
  for (std::size_t i = 1; i < points.size(); ++i) WriteSegment(out, points[i - 1], points[i]);
  if (path.Closed) WriteSegment(out, points.back(), points.front());
  out << (path.Closed ? "f\n" : "S\n");
}

void WriteItem(std::ostream& out, const TItem& item) {
  if (item.Kind == PathKind) {
    WritePath(out, item);
  } else if (item.Kind == GroupKind || item.Kind == CompoundPathKind) {
    out << (item.Kind == GroupKind ? "u\n" : "*u\n");
    for (const TItem& member : item.Members) WriteItem(out, member);
    out << (item.Kind == GroupKind ? "U\n" : "*U\n");
  }
}

}  // namespace

void SaveItems(const std::vector<TItem>& items, const std::filesystem::path& file) {
  std::ofstream out;
  out.exceptions(std::ios::failbit | std::ios::badbit);
  out.open(file);
  out << std::fixed << std::setprecision(Decimals);
  out << "%!PS-Adobe-3.0\n%%BeginProlog\n%%EndProlog\n%%BeginSetup\n%%EndSetup\n"
      << "1 1 1 1 0 0 0 0 0 0 Lb\n";
  for (const TItem& item : items) WriteItem(out, item);
  out << "LB\n%%EOF\n";
  out.close();
}

}  // namespace vexo::standin
