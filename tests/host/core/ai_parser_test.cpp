/*
 * Feeds short PostScript-like texts to the parser and checks which paths come out, how they are
 * grouped into shapes and where their nodes and handles lie. Parsed returns the full data, and
 * NodeCounts reduces it to the number of nodes per sub-path, which is enough to tell kept, dropped
 * and merged paths apart.
 */
#include "host/core/ai_parser.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "support/ai_sample.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using TNodeCounts = std::vector<std::vector<std::size_t>>;  // by shape and sub-path

TShapeData Parsed(std::string_view bytes) {
  TShapeData data;
  ParseAiFile(bytes, data);
  return data;
}

// In `lines`, a bar ends a line.
TNodeCounts NodeCounts(std::string lines) {
  std::replace(lines.begin(), lines.end(), '|', '\n');
  TNodeCounts counts;
  for (const TOneShapeData& shape : Parsed(lines).Shape) {
    counts.emplace_back();
    for (const TSbpData& path : shape.Sbp) counts.back().push_back(path.Bezier.size());
  }
  return counts;
}

TEST(AiParser, EachSegmentOperatorPlacesItsHandles) {
  // The factor is a shade below 25.4 / 72, so whole inches come out one unit short.
  constexpr double One = 25.3999;
  constexpr double Two = 50.7999;
  const TShapeData data = Parsed(AiSample);
  ASSERT_EQ(data.Shape.size(), 2U);

  const TSbpData& path = data.Shape[0].Sbp.at(0);
  // A row holds the anchor, then the handle before it, then the handle after it.
  const std::vector<TBezierNodeData> expected{{0, 0, 0, 0, 0, 0},
                                              {One, 0, One, 0, Two, 0},
                                              {One, One, Two, One, One, One},
                                              {0, One, 0, Two, -One, One},
                                              {0, 0, 0, 0, 0, 0}};
  EXPECT_EQ(path.Bezier, expected);
  EXPECT_TRUE(path.Closed);
  EXPECT_TRUE(path.IsCurve);

  const TSbpData& line = data.Shape[1].Sbp.at(0);
  EXPECT_THAT(line.Bezier, ElementsAre(TBezierNodeData::Corner(0.5291, 0.7055),
                                       TBezierNodeData::Corner(1.0583, 14.1111)));
  EXPECT_FALSE(line.Closed);
}

TEST(AiParser, OperatorsDecideWhichPathsAreKeptAndInWhichShape) {
  const std::string line = "0 0 m|1 1 l|S|";
  // A path of one point is dropped, and so is one whose S stands on a last line without a line
  // end. The outermost group or compound path makes a single shape of its contents. A number out
  // of range costs only its segment: 1e30 leaves 0 0 and 2 2. Inside brackets, strings and
  // comments u opens no group, otherwise the two lines would share one shape.
  const std::pair<std::string, TNodeCounts> cases[] = {
      {line + line, {{2}, {2}}},
      {"0 0 m|S|", {}},
      {"0 0 m|1 1 l|S", {}},
      {"0 0 m|1 1 l|2 2 m|3 3 l|@c|4 4 l|n|", {{2}, {3}}},
      {"0 0 m|1 1 l|clp|S|", {}},
      {"0 0 m|1 1 l|1 2 3 c|4 4 l|S|", {{2}}},
      {"0 0 m|1e30 1 l|2 2 l|S|", {{2}}},
      {"  0  0  m \t1 1 l\rS|", {{2}}},
      {"S 1 1 l 0 0 m|", {{2}}},
      {line + "u|" + line + "u|*u|" + line + "*U|U|" + line + "U|" + line, {{2}, {2, 2, 2}, {2}}},
      {"*u|" + line + line + "*U|*u|" + line + "*U|" + line, {{2, 2}, {2}, {2}}},
      {"U|" + line + "u|" + line + line + "U|" + line, {{2}, {2, 2}, {2}}},
      {"u|0 0 m|S|" + line, {{2}}},
      {"0 1 1 1 0 0 0 0 0 0 Lb|" + line + "1 0 0 0 0 0 0 0 0 0 Lb|" + line, {{2}}},
      {"0 1 1 Lb|" + line, {{2}}},
      {"%%BeginProlog|" + line + "%%EndProlog|%%BeginSetup|" + line + "%%EndSetup|" + line, {{2}}},
      {"0 0 0 1 [ u ] (a u (b) c) 0 x|% u|" + line + line, {{2}, {2}}},
  };
  for (const auto& [body, expected] : cases)
    EXPECT_EQ(NodeCounts("%!PS-Adobe-3.0|" + body), expected) << body;

  // The header counts only at the very start of the file; the four-byte signature is accepted in
  // its place.
  EXPECT_EQ(NodeCounts(line + "%!PS-Adobe-|" + line), TNodeCounts{});
  EXPECT_EQ(NodeCounts("\xC5\xD0\xD3\xC6|" + line), TNodeCounts{{2}});
}

TEST(AiParser, APathMayBeOfAnyLength) {
  std::string text = "%!PS-Adobe-3.0|0 0 m|";
  for (int i = 0; i < 12000; ++i) text += "1 1 l|";
  EXPECT_EQ(NodeCounts(text + "S|"), TNodeCounts{{12001}});
}

TEST(AiParser, ProgressIsReportedWhenItChanges) {
  TShapeData data;
  std::vector<int> reported;
  // The lines take 351 and 349 of 700 bytes. Parsing fills 70 percent, so the first ends at 351 *
  // 70 / 700 = 35, and a final 0 follows the 70.
  ParseAiFile(std::string(349, 'a') + "\r\n" + std::string(348, 'a') + "\n", data,
              [&](int percent) { reported.push_back(percent); });
  EXPECT_THAT(reported, ElementsAre(35, 70, 0));
}

TEST(AiParser, AFileCutShortGivesOnlyWholePaths) {
  const TShapeData whole = Parsed(AiSample);
  for (std::size_t length = 0; length < AiSample.size(); ++length) {
    // A cut may leave out paths at the end, but a path that is delivered must match the whole one
    // node for node.
    const TShapeData part = Parsed(std::string(AiSample.substr(0, length)));
    for (std::size_t i = 0; i < part.Shape.size(); ++i)
      for (std::size_t j = 0; j < part.Shape[i].Sbp.size(); ++j)
        EXPECT_EQ(part.Shape[i].Sbp[j].Bezier, whole.Shape.at(i).Sbp.at(j).Bezier) << length;
  }
}

}  // namespace
}  // namespace vexo
