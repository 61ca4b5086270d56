/*
 * Reads the fill and outline of an object, with two ways through the same data.
 * ReadCMXRenderingAttr goes block by block in the order of the mask and moves the caller's reader
 * along; ReadCMXAttrEnds looks only at the start and the last bytes. Both resolve references
 * through the tables, and keep "announced" apart from "resolved": HasFill can be true while Fill
 * is empty.
 */
#include "cmx/attributes.h"

#include <algorithm>

namespace vexo {
namespace {

// The mask that opens the attributes tells which blocks follow.
constexpr int FillBit = 0x01;
constexpr int OutlineBit = 0x02;
constexpr int EffectBit = 0x04;
constexpr int TrailerBit = 0x10;

constexpr int UniformFill = 1;
constexpr TFileOffset ReferenceSize = 2;

TCMXAttributes Announced(int mask) {
  return {.HasFill = (mask & FillBit) != 0, .HasOutline = (mask & OutlineBit) != 0};
}

void SkipList(TCMXReader& reader, TFileOffset entrySize) {
  reader.Skip(reader.ReadCount() * entrySize);
}

// Without tags nothing tells the size of a block that is of no use, so the two routines below
// spell it out.
void SkipUntaggedFill(TCMXReader& reader, int type) {
  const TFileOffset coordSize = reader.CoordSize();
  if (type == 2) {
    reader.Skip(2 * coordSize + 18);
    // The number read is one less than the count of four-byte entries: 2 skips 12 bytes, and a
    // negative number skips none.
    reader.Skip(TFileOffset{4} * std::max(reader.ReadInt16() + 1, 0));
  } else if (type == 6) {
    reader.Skip(6);
    reader.ReadCMXString();
  } else if (type == 7 || type == 8) {
    reader.Skip(2 * coordSize + 16);
  } else if (type == 9 || type == 10) {
    reader.Skip(6 * coordSize + 10);
  } else if (type == 11) {
    reader.Skip(6 * coordSize + 26);
    SkipList(reader, 2);
  }
}

void SkipUntaggedEffect(TCMXReader& reader) {
  const int type = reader.ReadByte();
  if (type == 1) reader.Skip(7);
  if (type == 2 || type == 3) reader.Skip(4);
  if (type == 4) reader.Skip(8);
  reader.Skip(2 * reader.CoordSize() + 12);

  if (reader.ReadByte() != 0) reader.Skip(4 * reader.CoordSize());
  // A zero here means that the lists and the bytes around them are absent.
  if (reader.ReadByte() == 0) return;
  reader.Skip(6);
  SkipList(reader, reader.NodeSize());
  SkipList(reader, reader.NodeSize());
  reader.Skip(22);
}

std::optional<TCMXFill> ReadUniformFill(TCMXReader& reader, const TCMXTables& tables) {
  const int reference = reader.ReadInt16();
  // Skipped before the lookup, so the reader stands in the same place whether or not the colour is
  // found.
  reader.Skip(ReferenceSize);
  const std::optional<TColor> color = reference == 0 ? 0 : Referenced(tables.Colors, reference);
  if (!color) return std::nullopt;
  // The colour is raised to at least 1, so 0 does not occur as a fill colour. Reference 0 needs no
  // table entry and gives 1 as well.
  return TCMXFill{reference, std::max(*color, 1)};
}

std::optional<TCMXFill> ReadCMXFill(TCMXReader& reader, const TCMXTables& tables) {
  const TCMXTag tag = reader.EnterTag();
  std::optional<TCMXFill> fill;
  if (const int type = reader.ReadInt16(); type == UniformFill) {
    // What this returns is not kept; the outer tag alone is left at the end.
    reader.EnterTag();
    fill = ReadUniformFill(reader, tables);
  } else if (!reader.Tagged()) {
    // Untagged blocks have to be skipped to the exact byte, or the outline after them would be
    // read from the wrong place.
    SkipUntaggedFill(reader, type);
  }
  reader.LeaveTag(tag);
  return fill;
}

std::optional<TCMXColorToLoad> ReadCMXOutline(TCMXReader& reader, const TCMXTables& tables) {
  const TCMXTag tag = reader.EnterTag();
  const int reference = reader.ReadInt16();
  reader.LeaveTag(tag);
  return Referenced(tables.Outlines, reference);
}

}  // namespace

TCMXAttributes ReadCMXRenderingAttr(TCMXReader& reader, const TCMXTables& tables) {
  constexpr int TrailerSize = 3;
  const TCMXTag tag = reader.EnterTag();
  const int mask = reader.ReadByte();
  TCMXAttributes attributes = Announced(mask);
  if (attributes.HasFill) attributes.Fill = ReadCMXFill(reader, tables);
  if (attributes.HasOutline) attributes.Outline = ReadCMXOutline(reader, tables);
  // Effect and trailer matter only for the reader's position, and only without tags.
  if (!reader.Tagged() && (mask & EffectBit) != 0) SkipUntaggedEffect(reader);
  if (!reader.Tagged() && (mask & TrailerBit) != 0) reader.Skip(TrailerSize);
  reader.LeaveTag(tag);
  return attributes;
}

// Takes the reader by value, so the caller's own position stays as it was.
TCMXAttributes ReadCMXAttrEnds(TCMXReader reader, TFileOffset end, const TCMXTables& tables) {
  const int mask = reader.ReadByte();
  TCMXAttributes attributes = Announced(mask);
  if (attributes.HasFill && reader.ReadInt16() == UniformFill)
    attributes.Fill = ReadUniformFill(reader, tables);

  // True for masks 0x02 and 0x03 only. With any other bit set, such as in 0x06, the last bytes are
  // not taken for the outline, and Outline stays empty although HasOutline is true.
  const bool outlineComesLast = (mask & ~FillBit) == OutlineBit;
  reader.Seek(end - ReferenceSize);
  if (outlineComesLast) attributes.Outline = ReadCMXOutline(reader, tables);
  return attributes;
}

}  // namespace vexo
