#include "host/core/ai_parser.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

#include "base/cubic.h"
#include "base/failure.h"
#include "host/core/ai_words.h"

namespace vexo {
namespace {

constexpr std::string_view BinaryPreamble = "\xC5\xD0\xD3\xC6";
constexpr std::string_view TextHeader = "%!PS-Adobe-";
constexpr double MmPerSavedPoint = 0.352777777777;
constexpr std::uint64_t LastProgressPercent = 70;
constexpr std::size_t LayerOperandCount = 10;

bool IsOneOf(std::string_view token, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), token) != names.end();
}

template <std::size_t Count>
std::optional<std::array<TCollectorPoint, Count>> PopPoints(TAiWords& words) {
  const std::optional<TAiOperands> operands = words.PopOperands(2 * Count);
  if (!operands) return std::nullopt;
  const auto coordinate = [&](std::size_t i) {
    return Trunc((*operands)[i] * UnitsPerMm * MmPerSavedPoint);
  };
  std::array<TCollectorPoint, Count> points;
  for (std::size_t i = 0; i < Count; ++i) points[i] = {coordinate(2 * i), coordinate(2 * i + 1)};
  return points;
}

// None when the token draws no segment or lacks operands.
std::optional<TCubic> PopSegment(TAiWords& words, std::string_view token, TCollectorPoint from) {
  if (IsOneOf(token, {"l", "L", "ln"})) {
    if (const auto p = PopPoints<1>(words)) return TCubic{from, from, p->back(), p->back()};
  } else if (IsOneOf(token, {"c", "C", "cv"})) {
    if (const auto p = PopPoints<3>(words)) return TCubic{from, p->front(), (*p)[1], p->back()};
  } else if (IsOneOf(token, {"v", "V"})) {
    if (const auto p = PopPoints<2>(words)) return TCubic{from, from, p->front(), p->back()};
  } else if (IsOneOf(token, {"y", "Y"})) {
    if (const auto p = PopPoints<2>(words)) return TCubic{from, p->front(), p->back(), p->back()};
  }
  return std::nullopt;
}

// Paint is of no use to a cutter, and stray numbers are passed over anyway. Only the name of a
// custom colour has to be taken away, since its words might read as operators.
void ParseAiPaintOperator(TAiWords& words, std::string_view token) {
  if (!IsOneOf(token, {"x", "Xx", "X", "XX"}) || !words.PopOperands(1)) return;
  words.SkipBracketed('(', ')');
  words.SkipBracketed('[', ']');
}

void AddSubpathFromPoints(TOneShapeData& shape, std::span<const TCollectorPoint> points) {
  TSbpData subPath{.Closed = points.front() == points.back(), .IsCurve = true};
  for (std::size_t i = 0; i < points.size(); i += 3) {
    const TNodeSimple anchor = ToMm(points[i]);
    const TNodeSimple left = i > 0 ? ToMm(points[i - 1]) : anchor;
    const TNodeSimple right = i + 1 < points.size() ? ToMm(points[i + 1]) : anchor;
    subPath.Bezier.push_back({anchor.X, anchor.Y, left.X, left.Y, right.X, right.Y});
  }
  shape.Sbp.push_back(std::move(subPath));
}

class TAiParser {
 public:
  explicit TAiParser(TShapeData& data) : Shapes(data.Shape) {}

  void ParseAiLine(std::string_view line) {
    if (line.starts_with(BinaryPreamble)) AiHeaderFound = true;
    if (line.starts_with(TextHeader) && line != TextHeader) AiHeaderFound = true;
    if (!AiHeaderFound) return;

    if (line.starts_with('%'))
      ParseComment(line);
    else if (!AiInSetup && !AiInProlog)
      ParseOperators(line);
  }

 private:
  bool AiInPath() const { return !AiPoints.empty(); }

  void ParseComment(std::string_view line) {
    if (line == "%%BeginSetup") AiInSetup = true;
    if (line == "%%EndSetup") AiInSetup = false;
    if (line == "%%BeginProlog") AiInProlog = true;
    if (line == "%%EndProlog") AiInProlog = false;
  }

  void ParseOperators(std::string_view line) {
    TAiWords words(line);
    while (const std::optional<std::string> token = words.PopOperator()) {
      ParseAiLayerOperator(words, *token);
      if (!AiInPath()) ParseAiPaintOperator(words, *token);
      ParseGroupOperator(*token);
      // A coordinate beyond the integer range costs only its own operator.
      Attempt([&] { ParseAiPathOperator(words, *token); });
    }
  }

  void ParseAiLayerOperator(TAiWords& words, std::string_view token) {
    if (token != "Lb") return;
    if (const auto operands = words.PopOperands(LayerOperandCount))
      AiLayerVisible = operands->front() == 1;
  }

  void ParseGroupOperator(std::string_view token) {
    if (IsOneOf(token, {"*u", "u"}) && AiGroupDepth == 0) AiFirstInShape = true;
    if (token == "*u") AiInCompound = true;
    if (token == "*U") AiInCompound = false;
    if (token == "u") ++AiGroupDepth;
    if (token == "U" && AiGroupDepth > 0) --AiGroupDepth;
  }

  void ParseAiPathOperator(TAiWords& words, std::string_view token) {
    if (AiInPath()) ContinuePath(words, token);
    if (!IsOneOf(token, {"m", "mo"})) return;
    if (const auto start = PopPoints<1>(words)) AiPoints = {start->front()};
  }

  // Whatever neither extends nor discards the path ends it, the painting operators included.
  void ContinuePath(TAiWords& words, std::string_view token) {
    if (const std::optional<TCubic> segment = PopSegment(words, token, AiPoints.back()))
      AiPoints.insert(AiPoints.end(), {segment->StartControl, segment->EndControl, segment->End});
    else if (IsOneOf(token, {"*", "&", "@", "clp"}))
      AiPoints.clear();
    else if (token != "@c")
      EndAiPath();
  }

  void EndAiPath() {
    const bool joinsShape = (AiGroupDepth > 0 || AiInCompound) && !AiFirstInShape;
    AiFirstInShape = false;
    if (AiLayerVisible && SegmentCount(AiPoints) > 0) {
      if (!joinsShape || Shapes.empty()) Shapes.emplace_back();
      AddSubpathFromPoints(Shapes.back(), AiPoints);
    }
    AiPoints.clear();
  }

  std::vector<TOneShapeData>& Shapes;
  std::vector<TCollectorPoint> AiPoints;  // the control polygon of the open path
  std::size_t AiGroupDepth = 0;
  bool AiHeaderFound = false;
  bool AiInSetup = false;
  bool AiInProlog = false;
  bool AiLayerVisible = true;
  bool AiInCompound = false;
  bool AiFirstInShape = false;  // the open group or compound path has no shape yet
};

}  // namespace

void ParseAiFile(std::string_view bytes, TShapeData& data,
                 const std::function<void(int percent)>& onProgress) {
  int shown = 0;
  const auto show = [&](int percent) {
    if (std::exchange(shown, percent) != percent && onProgress) onProgress(percent);
  };

  // Every control byte ends a line. A last line without one may have been cut short.
  TAiParser parser(data);
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) >= ' ') continue;
    parser.ParseAiLine(bytes.substr(lineStart, i - lineStart));
    lineStart = i + 1;
    show(static_cast<int>(LastProgressPercent * lineStart / bytes.size()));
  }
  show(0);
}

}  // namespace vexo
