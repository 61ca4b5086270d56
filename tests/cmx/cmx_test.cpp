/*
 * Builds small CMX files in memory and checks what the reader makes of them. Read runs the whole
 * path: the header gives the layout and the index offset, the tables come from the index, and the
 * pages hand curves and rectangles to callbacks that fill a TContent. The tests alter a builder,
 * encode it and compare the figures, often once per layout. They separate damage that costs one
 * entry or figure from damage that ends the read.
 */
#include <gmock/gmock.h>

#include <limits>

#include "base/failure.h"
#include "cmx/pages.h"
#include "support/cmx_builder.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

constexpr TBox<int> Box{10 * Mil, 20 * Mil, 30 * Mil, 40 * Mil};
constexpr TColor Red = 0x0000FF;

// Holds what one read delivered. The callbacks append as figures arrive, so after a failure the
// lists keep the figures from before it and Whole is false.
struct TContent {
  bool Whole = false;
  TCMXTables Tables;
  std::vector<TCMXPolyCurve> Curves;
  std::vector<TCMXRectangle> Rectangles;
};

TContent Read(std::string_view bytes) {
  TContent content;
  content.Whole = Attempt([&] {
    const TCMXHeader header = ReadCMXHeader(bytes).value();
    const TCMXReader file(bytes, header.Layout);
    content.Tables = ReadCMXTables(file, header.IndexOffset, TByteCmyk::Convert);
    ReadCMXPages(file, content.Tables,
                 {[&](const TCMXPolyCurve& curve) { content.Curves.push_back(curve); },
                  [&](const TCMXRectangle& box) { content.Rectangles.push_back(box); }});
  });
  return content;
}

TContent ReadPage(TCMXBuilder builder, const std::string& instructions) {
  builder.Pages = {instructions};
  return Read(builder.Build());
}

std::vector<TBox<int>> Boxes(const TContent& content) {
  std::vector<TBox<int>> boxes;
  for (const TCMXRectangle& rectangle : content.Rectangles) boxes.push_back(rectangle.Box);
  return boxes;
}

template <class TCheck>
void InEveryLayout(const TCheck& check) {
  for (const TCMXLayout layout : CMXLayouts) {
    SCOPED_TRACE(testing::Message() << "tagged " << layout.Tagged << " wide " << layout.WideCoords);
    check(CMXSample(layout));
  }
}

TEST(Cmx, EveryLayoutGivesTheSameFigures) {
  InEveryLayout([](const TCMXBuilder& b) {
    const TContent content = Read(b.Build());
    EXPECT_TRUE(content.Whole);
    ASSERT_EQ(content.Curves.size(), 1U);
    const TCMXPolyCurve& curve = content.Curves[0];
    EXPECT_THAT(curve.Attributes, FieldsAre(true, true, Optional(FieldsAre(3, 0xFFFF00)),
                                            Optional(FieldsAre(Red, 3 * Mil))));
    EXPECT_EQ(curve.Box, (TBox<int>{-5080, -2540, 50800, 25400}));
    ASSERT_EQ(curve.Nodes.size(), 7U);
    EXPECT_THAT(curve.Nodes[3], FieldsAre(FieldsAre(50800, 25400), TCMXNodeType::Control));
    EXPECT_THAT(curve.Nodes[6], FieldsAre(FieldsAre(-5080, 2540), TCMXNodeType::Line));
    EXPECT_THAT(Boxes(content), ElementsAre(TBox<int>{10000, 0, 30000, 50000}));
  });
}

TEST(Cmx, ColoursAreConvertedByModel) {
  InEveryLayout([](TCMXBuilder b) {
    // Model 2 counts in hundredths and model 3 in 255ths: {0, 50, 100, 20} gives 255 * 0.5 * 0.8 =
    // 102 for green, and {0, 5, 255, 51} gives 250 * 0.8 = 200. Model 4 ignores its fourth byte
    // and subtracts the others from 255. Models 1, 8, 11 and 12 come out as 0. In the last entry
    // 200 is held to 100, so red ends at 0.
    b.Colors = {b.Color(2, {0, 50, 100, 20}), b.Color(1, {9, 9, 9, 9}),
                b.Color(3, {0, 5, 255, 51}),  b.Color(8, {9}),
                b.Color(4, {1, 2, 3, 9}),     b.Color(12, {}),
                b.Color(9, {0x33}),           b.Color(11, {9, 9, 9, 9}),
                b.Color(5, {1, 2, 3}),        b.Color(2, {200, 0, 0, 0})};
    if (b.Layout.Tagged) b.Colors[0].insert(0, b.Tag(7, "name")).insert(19, b.Tag(8, "\xFF"));
    EXPECT_THAT(Read(b.Build()).Tables.Colors,
                ElementsAre(MakeColor(204, 102, 0), 0, MakeColor(204, 200, 0), 0, 0xFCFDFE, 0,
                            0x333333, 0, 0x030201, 0xFFFF00));
  });
}

TEST(Cmx, ABadEntryOrReferenceCostsOnlyItself) {
  InEveryLayout([](TCMXBuilder b) {
    b.Pens = {b.Pen(Mil, {1e300, 0, 0, 0, 0, 0}), b.Pen(Mil, {2.5, 9, 9, 9, 9, 9})};
    // The arguments are a colour and a pen, counted from 1. Colours 4 and -1 and pen 3 lead
    // nowhere and give 0, but the valid half survives: Red in the first outline, 2.5 * 254 = 635
    // in the second.
    b.Outlines = {b.Outline(1, 1), b.Outline(4, 2), b.Outline(-1, 3)};
    const TContent content = ReadPage(b, b.Rectangle(b.Style(4, 4), Box));
    EXPECT_THAT(content.Tables.Outlines,
                ElementsAre(FieldsAre(Red, 0), FieldsAre(0, 635), FieldsAre(0, 0)));
    EXPECT_THAT(content.Rectangles.at(0).Attributes,
                FieldsAre(true, true, testing::Eq(std::nullopt), testing::Eq(std::nullopt)));
  });
}

TEST(Cmx, ATableIsNoLargerThanTheFileAndAnEmptyTagDoesNotHoldItUp) {
  TCMXBuilder b;
  // A size of 0 is no step forward, so a loop that advanced by the size alone would stay on this
  // tag for ever.
  b.Colors = {b.Color(5, {1, 2, 3}).insert(11, Int8(9) + Int16(0))};
  // The added entries are empty strings, so the table claims far more colours than its bytes can
  // hold.
  b.Colors.resize(32767);
  const std::string bytes = b.Build();
  const TContent content = Read(bytes);
  EXPECT_TRUE(content.Whole);
  EXPECT_LT(content.Tables.Colors.size(), bytes.size());
}

TEST(Cmx, ATransformHoldsUntilItIsReplacedOrThePageEnds) {
  InEveryLayout([](TCMXBuilder b) {
    const std::string box = b.Rectangle(b.Style(), {-3, 3, 5, 7});
    // The nines stand off the diagonal and have no effect. Products and offsets are cut to whole
    // numbers separately: -3 * 0.5 becomes -1 and 10.9 becomes 10, which makes 9, and 254 * 2 - 10
    // makes 498.
    const std::string scale = b.Transform({0.5, 9, 9, 2, 10.9, -10.9});
    b.Pages = {scale + b.PolyCurve(b.Style(), "M", {{Mil, Mil}}) + box + b.Instruction(95, "") +
                   box + scale + b.Transform({}) + box + scale,
               box};
    const TContent content = Read(b.Build());
    const TBox<int> plain{-3, 3, 5, 7};
    EXPECT_THAT(Boxes(content), ElementsAre(TBox<int>{9, -4, 12, 4}, plain, plain, plain));
    EXPECT_THAT(content.Curves.at(0).Nodes.at(0).Point, FieldsAre(137, 498));
    EXPECT_EQ(content.Curves.at(0).Box, (TBox<int>{Mil, Mil, Mil, Mil}));
  });
}

TEST(Cmx, AFigureThatATransformTakesOutOfRangeIsLeftOut) {
  const TCMXBuilder b;
  const std::string figures = b.Rectangle(b.Style(), Box) + b.PolyCurve(b.Style(), "M", {{9, 9}});
  // Not a number, 9 * 1e12 and 9 + MaxInt: none of these fits an int, so both figures under the
  // matrix are dropped. The pair after the reset must still arrive.
  const std::vector<double> matrices[] = {{std::numeric_limits<double>::quiet_NaN(), 0, 0, 1, 0, 0},
                                          {1, 0, 0, 1e12, 0, 0},
                                          {1, 0, 0, 1, MaxInt, 0}};
  for (const std::vector<double>& matrix : matrices) {
    const TContent content = ReadPage(b, b.Transform(matrix) + figures + b.Transform({}) + figures);
    EXPECT_TRUE(content.Whole);
    EXPECT_THAT(Boxes(content), ElementsAre(Box));
    EXPECT_EQ(content.Curves.size(), 1U);
  }
}

TEST(Cmx, UnknownInstructionsAreSkippedAndJumpsFollowed) {
  InEveryLayout([](const TCMXBuilder& b) {
    std::string page = b.Jump(b.FirstInstructionAt + b.Jump(0).size() + 5) + Filler(5);
    page += b.Instruction(9, Filler(3));
    // A size of -1 announces a 32-bit size. That one still counts as in the short form, 2 + 2 + 3
    // = 7, and leaves out its own four bytes.
    page += Int16(-1) + Int32(7) + Int16(9) + Filler(3);
    page += b.Rectangle(b.Style(), Box).replace(2, 2, Int16(-68));
    // 9000 nodes take at least 9000 * 5 = 45000 bytes, more than a signed 16-bit size can state.
    page += b.PolyCurve(b.Style(), std::string(9000, 'L'), std::vector<TCollectorPoint>(9000));
    const TContent content = ReadPage(b, page);
    EXPECT_TRUE(content.Whole);
    EXPECT_THAT(Boxes(content), ElementsAre(Box));
    EXPECT_EQ(content.Curves.at(0).Nodes.size(), 9000U);
  });
}

TEST(Cmx, APageThatWouldNeverEndFailsAfterWhatCameBefore) {
  InEveryLayout([](const TCMXBuilder& b) {
    const std::string box = b.Rectangle(b.Style(), Box);
    // In turn: a size of 0; a long size of -4, which cancels its own four bytes; a size beyond the
    // end; jumps to the first instruction and to the jump itself; and a target before the file.
    // The first box arrives once, the last never.
    const std::string traps[] = {Int16(0) + Int16(9),
                                 Int16(-1) + Int32(-4) + Int16(9),
                                 Int16(-1) + Int32(MaxInt) + Int16(67),
                                 b.Jump(b.FirstInstructionAt),
                                 b.Jump(b.FirstInstructionAt + box.size()),
                                 b.Jump(-1)};
    for (const std::string& trap : traps) {
      const TContent content = ReadPage(b, box + trap + box);
      EXPECT_FALSE(content.Whole);
      EXPECT_THAT(Boxes(content), ElementsAre(Box));
    }
  });
}

TEST(Cmx, AMalformedFigureIsLeftOut) {
  InEveryLayout([](const TCMXBuilder& b) {
    const std::string box = b.Rectangle(b.Style(), Box);
    // Nine nodes need at least 45 bytes and only 30 follow the count. The rectangle fails for its
    // two spare bytes, whereas a single one is accepted as padding.
    const TContent content =
        ReadPage(b, b.Instruction(67, b.Style() + b.Tag(2, Int16(9) + Filler(30))) +
                        b.Instruction(68, box.substr(4) + Filler(2)) + box);
    EXPECT_TRUE(content.Whole);
    EXPECT_TRUE(content.Curves.empty());
    EXPECT_THAT(Boxes(content), ElementsAre(Box));
  });
}

TEST(Cmx, TheUntaggedPointCountIsTheFirstWhosePointsLieInTheBox) {
  // The fill holds a count of 2 that fits the size of the instruction, but not its box.
  const TCMXBuilder b = CMXSample({false, true});
  // Read as a count, the 2 claims 18 bytes of nodes and 16 of box. Exactly 5 + 2 + 2 + 9 + 16 = 34
  // bytes follow it, so the size alone cannot rule it out.
  const std::string style = Int8(3) + Int16(6) + Int16(2) + Filler(5) + Int16(1);
  const std::string curve = b.PolyCurve(style, "M", {{5, 7}});
  for (const std::string& page : {curve, b.Instruction(67, curve.substr(4) + Filler(1))}) {
    const TCMXPolyCurve found = ReadPage(b, page).Curves.at(0);
    EXPECT_THAT(found.Nodes, ElementsAre(FieldsAre(FieldsAre(5, 7), TCMXNodeType::Move)));
    EXPECT_THAT(found.Attributes.Outline, Optional(FieldsAre(Red, 3 * Mil)));
  }
}

TEST(Cmx, AnUntaggedRectangleIsFoundBehindEveryKindOfAttribute) {
  for (const std::size_t cs : {2, 4}) {
    const TCMXBuilder b = CMXSample({false, cs == 4});
    const auto filled = [](int type, const std::string& data) {
      return Int8(3) + Int16(type) + data + Int16(1);
    };
    const std::string effect = Filler(cs == 4 ? 20 : 16);
    const std::string nodes = Int16(2) + Filler(4 * cs + 2);
    // An untagged style states no length, so the reader must know the size of each kind to find
    // the corners behind it; one byte more or less would spoil the box. Flags 0x06 and 0x16
    // announce no fill, so there outline 1 follows directly.
    const std::string styles[] = {
        filled(2, Filler(2) + effect + Filler(4) + Int16(2) + Filler(12)),
        filled(6, Filler(6) + Int16(3) + "abc"),
        filled(8, Filler(2 * cs + 16)),
        filled(9, Filler(6 * cs + 10)),
        filled(11, Filler(6 * cs + 26) + Int16(3) + Filler(6)),
        Int8(0x06) + Int16(1) + Int8(1) + Filler(7) + effect + Int16(0),
        Int8(0x06) + Int16(1) + Int8(3) + Filler(4) + effect + Filler(1 + 4 * cs) + Int8(0),
        Int8(0x16) + Int16(1) + Int8(4) + Filler(8) + effect + Int8(0) + Filler(7) + nodes + nodes +
            Filler(22 + 3)};
    for (const std::string& style : styles) {
      const TContent content = ReadPage(b, b.Rectangle(style, Box));
      ASSERT_THAT(Boxes(content), ElementsAre(Box)) << cs << ' ' << &style - styles;
      EXPECT_TRUE(content.Rectangles[0].Attributes.Outline);
    }
  }
}

TEST(Cmx, AnUntaggedRectangleThatEndsInFourCoordsIsReadFromItsEnd) {
  for (const bool wide : {false, true}) {
    const TCMXBuilder b{{false, wide}};
    const std::string corners = b.Coords({Box.Left, Box.Top, Box.Right, Box.Bottom});
    const std::string body = b.Style() + Filler(1 + corners.size() + 8) + corners;
    EXPECT_THAT(Boxes(ReadPage(b, b.Instruction(68, body))), ElementsAre(Box));
  }
}

TEST(Cmx, AFigureTakesNothingFromTheNextInstruction) {
  const TCMXBuilder b{{true, false}};
  const std::string corners = b.Coords({Box.Left, Box.Top, Box.Right, Box.Bottom});
  const std::string body = b.Style() + b.Tag(2, Filler(16) + corners) + b.EndTag();
  // Offers bytes to a figure that reads too far, so that an overrun shows up as an extra figure.
  const std::string next = b.Instruction(9, Filler(20));
  for (const int padding : {0, 1})
    EXPECT_THAT(Boxes(ReadPage(b, b.Instruction(68, body + Filler(padding)) + next)),
                ElementsAre(Box));

  const auto cutShort = [&](int code, const std::string& whole) {
    return b.Instruction(code, whole.substr(0, whole.size() - 5));
  };
  const std::string curve = b.PolyCurve(b.Style(), "M", {{0, 0}}).substr(4);
  const TContent content = ReadPage(b, cutShort(68, body) + cutShort(67, curve) + next);
  EXPECT_TRUE(content.Whole && content.Rectangles.empty() && content.Curves.empty());
}

TEST(Cmx, AFileCutShortFailsCleanly) {
  InEveryLayout([](const TCMXBuilder& b) {
    const std::string whole = b.Build();
    const TCMXTables tables = Read(whole).Tables;
    // The last page has 8 bytes ahead of its instructions, so this is the first length that holds
    // it whole.
    const std::size_t pagesEnd = tables.Pages.back() + 8 + b.Pages.back().size();
    for (std::size_t length = 0; length < whole.size(); ++length) {
      // The copy ends exactly at the cut, so a read past it leaves the allocation instead of
      // quietly finding the rest of the file.
      const std::vector<char> part(whole.begin(), whole.begin() + length);
      const std::string_view bytes(part.data(), length);
      EXPECT_FALSE(Read(bytes).Whole) << length;

      // The index comes last; given its tables, the cut reaches the pages too.
      const TCMXConsumer ignore{[](const auto&) {}, [](const auto&) {}};
      EXPECT_EQ(Attempt([&] { ReadCMXPages(TCMXReader(bytes, b.Layout), tables, ignore); }),
                length >= pagesEnd);
    }
  });
}

}  // namespace
}  // namespace vexo
