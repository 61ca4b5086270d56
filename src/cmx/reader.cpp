/*
 * Moves a position through the bytes and decodes values there. At, Seek and Skip accept any
 * position, since ReadBytes, through which all values pass, makes the check. Chunks and tags
 * differ in what their size counts, and EnterChunk and EnterTag both turn it into an absolute end.
 */
#include "cmx/reader.h"

#include <array>
#include <bit>

namespace vexo {
namespace {

// A thousandth of an inch is 0.0254 mm, so a 16-bit coord of 1000 becomes 254000, or 25.4 mm.
constexpr int UnitsPerThousandthInch = 254;
constexpr int ChunkIdSize = 4;
constexpr int EndTagId = 255;
constexpr int TagHeaderSize = 3;

}  // namespace

TCMXReader TCMXReader::At(TFileOffset position) const {
  TCMXReader moved = *this;
  moved.Seek(position);
  return moved;
}

TCMXReader TCMXReader::Until(TFileOffset end) const {
  TCMXReader limited = *this;
  limited.Bytes = Bytes.substr(0, static_cast<std::size_t>(end));
  return limited;
}

std::string_view TCMXReader::ReadBytes(TFileOffset count) {
  // Subtracting keeps a huge count from overflowing. A position beyond the end makes the
  // difference negative, so even an empty read throws there.
  if (FPosition < 0 || count < 0 || count > Size() - FPosition)
    throw TCMXError("The metafile refers to data that it does not hold.");
  const std::string_view bytes =
      Bytes.substr(static_cast<std::size_t>(FPosition), static_cast<std::size_t>(count));
  Skip(count);
  return bytes;
}

double TCMXReader::ReadDouble() { return std::bit_cast<double>(ReadLittleEndian<std::uint64_t>()); }

int TCMXReader::ReadCMXCoord() {
  return WideCoords() ? ReadInt32() : ReadInt16() * UnitsPerThousandthInch;
}

TCMXMatrix TCMXReader::ReadMatrix() {
  std::array<double, 6> coefficients{};
  for (double& coefficient : coefficients) coefficient = ReadDouble();
  return {coefficients[0], coefficients[3], coefficients[4], coefficients[5]};
}

TFileOffset TCMXReader::EnterChunk() {
  ReadBytes(ChunkIdSize);
  const int size = ReadInt32();
  // The size leaves out the 8 bytes of the header: a chunk at 100 with size 40 ends at 148.
  return Position() + size;
}

TCMXTag TCMXReader::EnterTag() {
  if (!Tagged()) return {};
  const TFileOffset start = Position();
  // A tag's size includes its 3-byte header: at 200, size 9 ends at 209. The braces guarantee that
  // the id is read before the size.
  return {ReadByte(), start + ReadUInt16()};
}

void TCMXReader::LeaveTag(TCMXTag tag) {
  if (Tagged()) Seek(tag.End);
}

void TCMXReader::LeaveEntry(TCMXTag tag) {
  if (!Tagged()) return;
  LeaveTag(tag);
  // The end tag is a single byte without a size, so the id must be tested before a size is read.
  while (ReadByte() != EndTagId) {
    const int size = ReadUInt16();
    if (size < TagHeaderSize) throw TCMXError("A tag of the metafile is shorter than its header.");
    Skip(size - TagHeaderSize);
  }
}

}  // namespace vexo
