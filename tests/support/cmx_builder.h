// Writes small CMX metafiles, in any of the four layouts, for tests and as seeds for fuzzing.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cmx/figures.h"

namespace vexo {

// The first value is Tagged, the second WideCoords.
inline constexpr TCMXLayout CMXLayouts[] = {
    {true, true}, {true, false}, {false, true}, {false, false}};

// One step of a 16-bit coordinate. Multiples of it can be written in every layout.
inline constexpr int Mil = 254;

// Writes the lowest byte first and drops what does not fit. Negative values arrive in two's
// complement, so Int16(-1) is FF FF. The size must not exceed 8, the width of the value.
inline std::string LittleEndian(std::uint64_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  return bytes;
}

inline std::string Int8(std::int64_t value) { return LittleEndian(value, 1); }
inline std::string Int16(std::int64_t value) { return LittleEndian(value, 2); }
inline std::string Int32(std::int64_t value) { return LittleEndian(value, 4); }
// The bytes are not zero, so a reader that takes them for data gets a conspicuous value.
inline std::string Filler(std::size_t size) { return std::string(size, '\x7F'); }

// The methods make pieces; the pieces put into the members make the file.
struct TCMXBuilder {
  // The header takes 108 bytes and a chunk's head 8. This holds as long as Build writes the first
  // page before anything else.
  static constexpr int FirstInstructionAt = 116;

  TCMXLayout Layout{true, true};
  std::vector<std::string> Colors, Pens, Outlines, Pages;

  std::string Tag(int id, const std::string& data) const {
    // The size counts the tag's own three bytes, one for the id and two for the size: two bytes of
    // data give 5. Untagged layouts have the bare data.
    return Layout.Tagged ? Int8(id) + Int16(std::ssize(data) + 3) + data : data;
  }

  std::string EndTag() const { return Layout.Tagged ? Int8(255) : ""; }

  std::string Coords(std::initializer_list<int> values) const {
    std::string bytes;
    // The narrow form divides by 254 and drops the remainder: 25400 becomes 100, but 300 would
    // become 1.
    for (const int value : values) bytes += Layout.WideCoords ? Int32(value) : Int16(value / Mil);
    return bytes;
  }

  // No coefficients give the identity.
  static std::string Matrix(const std::vector<double>& coefficients) {
    std::string bytes = Int16(coefficients.empty() ? 1 : 2);
    for (const double c : coefficients) bytes += LittleEndian(std::bit_cast<std::uint64_t>(c), 8);
    return bytes;
  }

  std::string Color(int model, const std::vector<int>& values) const {
    // The braces build a string from the numbers, one byte each, so a value must fit into a byte.
    return Tag(1, Int8(model) + Filler(1)) + Tag(2, {values.begin(), values.end()}) + EndTag();
  }

  std::string Pen(int width, const std::vector<double>& matrix = {}) const {
    return Tag(1, Coords({width}) + Filler(6) + Matrix(matrix)) + EndTag();
  }

  std::string Outline(int color, int pen) const {
    // Colour and pen are places in Colors and Pens, counted from 1.
    return Tag(1, Filler(4) + Int16(color) + Filler(2) + Int16(pen) + Filler(2)) + EndTag();
  }

  std::string Style(std::optional<int> fill = {}, std::optional<int> outline = {}) const {
    // Bit 1 announces a fill and bit 2 an outline, so Style(3, 1) starts with 3. The blocks must
    // follow in that order.
    std::string blocks = Int8((fill ? 1 : 0) + (outline ? 2 : 0));
    if (fill) blocks += Tag(1, Int16(1) + Tag(1, Int16(*fill) + Filler(2)) + EndTag());
    if (outline) blocks += Tag(1, Int16(*outline)) + EndTag();
    return Tag(1, blocks);
  }

  static std::string Instruction(int code, const std::string& body) {
    // The size includes itself and the code, two bytes each: a body of 10 gives 14. From 0x8000 on
    // it no longer fits a signed 16-bit number, so -1 stands there and a 32-bit size follows that
    // counts its own four bytes too.
    const std::ptrdiff_t size = std::ssize(body) + 4;
    return (size < 0x8000 ? Int16(size) : Int16(-1) + Int32(size + 4)) + Int16(code) + body;
  }

  // Each letter of `types` is a node: Move, Line, Curve, or a dot for a control point.
  std::string PolyCurve(const std::string& style, std::string_view types,
                        const std::vector<TCollectorPoint>& points) const {
    std::string list = Int16(std::ssize(points));
    for (const TCollectorPoint point : points) list += Coords({point.X, point.Y});
    // The place in "MLC." goes into the top two bits: M gives 08, L 48, C 88 and the dot C8. There
    // must be as many letters as points.
    for (const char type : types) list += Int8(std::string_view("MLC.").find(type) << 6 | 0x08);
    const auto box = TBox<int>::Of(points);
    const std::string corners = Coords({box.Left, box.Top, box.Right, box.Bottom});
    return Instruction(67, style + Tag(2, list) + Tag(3, corners) + EndTag());
  }

  std::string Rectangle(const std::string& style, const TBox<int>& box) const {
    // The corners take 32 bits in every layout, unlike values written by Coords, so they need not
    // be multiples of Mil.
    const std::string corners =
        Int32(box.Left) + Int32(box.Top) + Int32(box.Right) + Int32(box.Bottom);
    return Instruction(68, style + Tag(2, Coords({0, 0, 0, 0}) + Filler(8) + corners) + EndTag());
  }

  std::string Transform(const std::vector<double>& matrix) const {
    return Instruction(94, Tag(1, Matrix(matrix)) + EndTag());
  }

  std::string Jump(std::int64_t target) const { return Instruction(111, Tag(1, Int32(target))); }

  std::string Build() const {
    // The header is 108 bytes long, and its last four are filler that is overwritten at the end
    // with the place of the index.
    std::string file = "RIFF" + Filler(4) + "CMX1" + Filler(62) + Int32(Layout.Tagged ? '2' : '1') +
                       Filler(4) + Int16(Layout.WideCoords ? 35 : 64) + Filler(24);
    // Appends a chunk to the file and returns its place as four bytes. The offset is taken before
    // appending, so it points to the chunk's head.
    const auto addChunk = [&](const std::string& content) {
      std::string offset = Int32(std::ssize(file));
      file += "data" + Int32(std::ssize(content)) + content;
      return offset;
    };
    const auto addTable = [&](int id, const std::vector<std::string>& entries) {
      std::string content = Int16(std::ssize(entries));
      for (const std::string& entry : entries) content += entry;
      return Int16(id) + addChunk(content);
    };

    std::vector<std::string> pageIndex;
    for (const std::string& page : Pages)
      pageIndex.push_back(Layout.Tagged ? Int16(6) + addChunk(page) + Filler(2)
                                        : addChunk(page) + Filler(12));
    // The index needs the offsets of pages and tables, so it is collected while they are written
    // and goes into the file last.
    std::string index = Filler(4) + Int16(4) + addTable(2, pageIndex);
    index += addTable(15, Outlines);
    index += addTable(19, Pens);
    index += addTable(21, Colors);
    const std::string indexOffset = addChunk(index);
    // Replaces four bytes by four, which leaves the offsets already written valid.
    return file.replace(104, 4, indexOffset);
  }
};

// Colours: 1 red, 2 black, 3 cyan in inks up to 255. Outline 1 is red and 3 mils wide. The first
// page has a polycurve of two sub-paths, the second a rectangle that is moved 1 mm to the right.
inline TCMXBuilder CMXSample(TCMXLayout layout = {true, true}) {
  TCMXBuilder b{layout};
  b.Colors = {b.Color(5, {255, 0, 0}), b.Color(9, {0}), b.Color(3, {255, 0, 0, 0})};
  b.Pens = {b.Pen(3 * Mil)};
  b.Outlines = {b.Outline(1, 1)};
  // The coordinates are multiples of Mil, so the narrow layouts lose nothing. The letters split
  // into ML..C and ML, since an M starts a new sub-path. The second page's rectangle is no such
  // multiple but has 32-bit corners.
  b.Pages = {b.PolyCurve(b.Style(3, 1), "ML..CML",
                         {{0, 0},
                          {25400, 0},
                          {50800, 0},
                          {50800, 25400},
                          {25400, 25400},
                          {-2540, -2540},
                          {-5080, 2540}}),
             b.Transform({1, 0, 0, 1, 10000, 0}) + b.Rectangle(b.Style(2), {0, 0, 20000, 50000})};
  return b;
}

}  // namespace vexo
