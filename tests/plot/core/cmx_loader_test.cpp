/*
 * Builds CMX files in memory and checks the records the loader makes of them. A sub-path or
 * rectangle becomes one record with its style, bounds and nodes, where each segment adds two
 * control points and an end point to the starting node. A file refused before its pages are read
 * leaves the earlier records in place, and the result carries a text that may be empty.
 */
#include "plot/core/cmx_loader.h"

#include <gmock/gmock.h>

#include "support/cmx_builder.h"
#include "support/scratch_file.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using TPoints = std::vector<TCollectorPoint>;

// The builder is taken by value, so the page set here does not reach the caller's builder and one
// builder can serve several pages.
std::vector<TCMXOneRecord> LoadPage(TCMXBuilder builder, const std::string& instructions) {
  builder.Pages = {instructions};
  TCMXRecords records;
  EXPECT_TRUE(LoadCMXBytes(builder.Build(), records).Loaded);
  return records.Sbp;
}

// Bundles the four style fields in the order attributes, fill, outline, width, so that one matcher
// can compare them.
auto StyleOf(const TCMXOneRecord& record) {
  return std::tuple(record.Attr, record.ColorFill, record.ColorOut, record.WidthOut);
}

TEST(CmxLoader, EachSubPathAndRectangleReplacesTheOldRecords) {
  // Starts with one old record: the three found later show that loading replaces the list and does
  // not append to it.
  TCMXRecords records{.Sbp = {{}}};
  std::vector<int> reported;
  const TScratchFile file(CMXSample().Build());
  EXPECT_THAT(LoadCMXFile(file.Path, records, [&](int percent) { reported.push_back(percent); }),
              FieldsAre(true, L""));
  // Progress is not steadily rising: it falls back from 99 to 50 on the way, so a receiver must
  // not count on growing values.
  EXPECT_THAT(reported, ElementsAre(99, 50, 99));
  ASSERT_EQ(records.Sbp.size(), 3U);

  // Inks up to 255 are taken as black here, and a black fill is 1.
  EXPECT_THAT(StyleOf(records.Sbp[0]), FieldsAre(0x3F00, 1, 0xFF, 762));
  EXPECT_THAT(StyleOf(records.Sbp[1]), FieldsAre(0x3F02, 1, 0xFF, 762));
  EXPECT_THAT(StyleOf(records.Sbp[2]), FieldsAre(0x3000, 1, 0, 0));

  const TCollectorPoint p{25400, 0};
  // A straight segment has its control points on its ends, as the first four nodes show. The curve
  // adds three more, which makes 1 + 2 * 3 = 7.
  EXPECT_EQ(records.Sbp[0].Node,
            (TPoints{{0, 0}, {0, 0}, p, p, {50800, 0}, {50800, 25400}, {25400, 25400}}));
  EXPECT_EQ(records.Sbp[1].BoundBox, (TCMXRect{-5080, -2540, 50800, 25400}));

  const TCollectorPoint a{10000, 0}, b{10000, 50000}, c{30000, 50000}, d{30000, 0};
  // Four straight sides give 1 + 4 * 3 = 13 nodes, and the last one returns to a.
  EXPECT_EQ(records.Sbp[2].Node, (TPoints{a, a, b, b, b, c, c, c, d, d, d, a, a}));
  EXPECT_EQ(records.Sbp[2].BoundBox, (TCMXRect{10000, 0, 30000, 50000}));
}

TEST(CmxLoader, NodesThatMakeNoSegmentMakeNoRecord) {
  const TCMXBuilder b;
  const TPoints p{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
  // In the first case the two L nodes come before any start, and the first M is at once followed
  // by another, so only the line from p[3] to p[4] remains. In the second case the closing M has
  // nothing after it and opens no record.
  const std::pair<const char*, TPoints> cases[] = {{"LLMML", {p[3], p[3], p[4], p[4]}},
                                                   {"MC.LM", {p[0], p[2], p[3], p[3]}}};
  for (const auto& [types, expected] : cases) {
    const std::vector<TCMXOneRecord> records = LoadPage(b, b.PolyCurve(b.Style(), types, p));
    ASSERT_EQ(records.size(), 1U) << types;
    EXPECT_EQ(records[0].Node, expected) << types;
    EXPECT_EQ(records[0].Attr, 0) << types;
  }
}

TEST(CmxLoader, OnlyARectangleTakesFillReferenceZeroAndANegativeWidth) {
  TCMXBuilder b = CMXSample();
  b.Pens = {b.Pen(-5)};
  const std::vector<TCMXOneRecord> records =
      LoadPage(b, b.Rectangle(b.Style(0, 1), {}) + b.PolyCurve(b.Style(0, 1), "ML", TPoints(2)) +
                      b.Rectangle(b.Style(9, 9), {}));
  // With the same style the rectangle gets fill 1 and width -5, while the curve after it gets 0
  // for both.
  EXPECT_THAT(StyleOf(records.at(0)), FieldsAre(0x3F00, 1, 0xFF, -5));
  EXPECT_THAT(StyleOf(records.at(1)), FieldsAre(0x3F00, 0, 0xFF, 0));
  // References of 9 do not drop the rectangle; it arrives with zero colours and zero width.
  EXPECT_THAT(StyleOf(records.at(2)), FieldsAre(0x1500, 0, 0, 0));
}

TEST(CmxLoader, AFailureBeforeThePagesKeepsTheOldRecords) {
  TCMXRecords records{.Sbp = {{}}};
  EXPECT_THAT(LoadCMXFile("missing.cmx", records), FieldsAre(false, L"Error file opening!"));
  // A directory exists but cannot be read as a file, which gives another text than a missing file.
  EXPECT_THAT(LoadCMXFile(".", records), FieldsAre(false, L"File access denied!"));

  const std::string whole = CMXSample().Build();
  // Offsets 0 and 8 hold the RIFF mark and the form type. The 107 bytes end inside the four-byte
  // field at 104 and count as a wrong format. A zero in that field, or a file that ends right
  // after it, fails with no text.
  const std::pair<std::string, const wchar_t*> cases[] = {
      {std::string(whole).replace(0, 4, "RIFX"), L"Wrong file format!"},
      {std::string(whole).replace(8, 4, "WAVE"), L"Wrong file format!"},
      {whole.substr(0, 107), L"Wrong file format!"},
      {std::string(whole).replace(104, 4, Int32(0)), L""},
      {whole.substr(0, 108), L""}};
  for (const auto& [bytes, text] : cases)
    EXPECT_THAT(LoadCMXBytes(bytes, records), FieldsAre(false, text));
  EXPECT_EQ(records.Sbp.size(), 1U);
}

}  // namespace
}  // namespace vexo
