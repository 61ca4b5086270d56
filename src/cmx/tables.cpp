/*
 * Reads the header and then, by way of the master index, the page offsets and the style tables.
 * The header decides the layout, and the reader passed for the tables must carry it, because tags
 * and the width of coords depend on it. Colours and pens are read before outlines, which copy
 * their values instead of keeping references. Each table keeps a place for an entry that cannot be
 * read, so the references to later entries still count correctly.
 */
#include "cmx/tables.h"

#include <algorithm>
#include <array>

#include "base/failure.h"

namespace vexo {
namespace {

// Places in the header.
constexpr TFileOffset FormTypeAt = 8;
constexpr TFileOffset MajorVersionAt = 74;
constexpr TFileOffset UnitAt = 82;
constexpr TFileOffset IndexOffsetAt = 104;

// Compared with all 32 bits of the field, so it matches just when the character is followed by
// three zero bytes.
constexpr int UntaggedVersion = '1';
constexpr int InchUnit = 64;

enum class TTableId { Pages = 2, Outlines = 15, Pens = 19, Colors = 21 };
enum class TColorModel { PercentCmyk = 2, ByteCmyk = 3, Cmy = 4, Rgb = 5, Bilevel = 8, Grey = 9 };

// An offset of 0 means that the index does not list the table.
struct TMasterIndex {
  TFileOffset Pages = 0;
  TFileOffset Outlines = 0;
  TFileOffset Pens = 0;
  TFileOffset Colors = 0;
};

TMasterIndex ReadMasterIndex(TCMXReader reader) {
  constexpr int UnusedSize = 4;
  reader.EnterChunk();
  reader.Skip(UnusedSize);
  TMasterIndex index;
  for (int count = reader.ReadCount(); count > 0; --count) {
    const auto id = static_cast<TTableId>(reader.ReadInt16());
    const TFileOffset offset = reader.ReadInt32();
    // Entries with other ids are passed over, and if an id comes twice, the later offset wins.
    if (id == TTableId::Pages) index.Pages = offset;
    if (id == TTableId::Outlines) index.Outlines = offset;
    if (id == TTableId::Pens) index.Pens = offset;
    if (id == TTableId::Colors) index.Colors = offset;
  }
  return index;
}

std::vector<TFileOffset> ReadPageIndex(TCMXReader reader) {
  constexpr int UntaggedRecordSize = 16;
  reader.EnterChunk();
  std::vector<TFileOffset> pages;
  for (int count = reader.ReadCount(); count > 0; --count) {
    const int size = reader.Tagged() ? reader.ReadInt16() : UntaggedRecordSize;
    if (size < 0) throw TCMXError("The page index of the metafile runs backwards.");
    // The offset is read through a copy, so that the record's size is skipped from the record's
    // own start, however much else it holds.
    pages.push_back(reader.At(reader.Position()).ReadInt32());
    reader.Skip(size);
  }
  return pages;
}

template <class TReadEntry>
auto ReadTable(TCMXReader reader, const TReadEntry& readEntry) {
  reader.EnterChunk();
  const TFileOffset count = reader.ReadCount();
  // An entry takes at least one byte, so the bytes left limit the table when the count is too
  // high. A count of 1000 with 60 bytes left makes 60 entries.
  const auto room = static_cast<std::size_t>(std::min(count, reader.Size() - reader.Position()));
  std::vector<decltype(readEntry(reader))> table(room);
  for (auto& entry : table) Attempt([&] { entry = readEntry(reader); });
  return table;
}

// In the untagged layout this count alone decides where the next colour starts. Models that
// ColorOf does not convert therefore still have their values read, and Cmy reads a fourth value
// that is not used.
int ValueCountOf(TColorModel model) {
  constexpr TColorModel First{1};
  constexpr TColorModel Last{11};
  if (model < First || model > Last) return 0;
  if (model == TColorModel::Bilevel || model == TColorModel::Grey) return 1;
  return model == TColorModel::Rgb ? 3 : 4;
}

// The black ink dims all three components. With full at 100, an ink of 20 and black at 50 give 80
// * 50 * 255 / 10000 = 102. An ink above full counts as full.
TColor ColorOfInks(const std::array<int, 4>& inks, int full) {
  const auto light = [&](int ink) { return std::max(full - ink, 0); };
  const auto component = [&](int ink) { return light(ink) * light(inks[3]) * 255 / (full * full); };
  return MakeColor(component(inks[0]), component(inks[1]), component(inks[2]));
}

TColor ColorOf(TColorModel model, const std::array<int, 4>& values, TByteCmyk byteCmyk) {
  switch (model) {
    case TColorModel::PercentCmyk:
      return ColorOfInks(values, 100);
    // The four values have been read by now, so the choice affects the colour but not the position
    // of the next entry.
    case TColorModel::ByteCmyk:
      return byteCmyk == TByteCmyk::Convert ? ColorOfInks(values, 255) : 0;
    case TColorModel::Cmy:
      return MakeColor(255 - values[0], 255 - values[1], 255 - values[2]);
    case TColorModel::Rgb:
      return MakeColor(values[0], values[1], values[2]);
    case TColorModel::Grey:
      return MakeColor(values[0], values[0], values[0]);
    default:
      return 0;
  }
}

TColor ReadColor(TCMXReader& reader, TByteCmyk byteCmyk) {
  constexpr int ModelTagId = 1;
  // Some entries have another tag before the one with the model. In the untagged layout the id is
  // 0, so this branch is taken too, but its calls do nothing.
  if (const TCMXTag first = reader.EnterTag(); first.Id != ModelTagId) {
    reader.LeaveTag(first);
    reader.EnterTag();
  }
  const auto model = static_cast<TColorModel>(reader.ReadByte());
  reader.Skip(1);  // the palette

  const TCMXTag valuesTag = reader.EnterTag();
  std::array<int, 4> values{};
  // Components beyond the model's count stay 0.
  std::generate_n(values.begin(), ValueCountOf(model), [&] { return reader.ReadByte(); });
  reader.LeaveEntry(valuesTag);
  return ColorOf(model, values, byteCmyk);
}

int ReadPenWidth(TCMXReader& reader) {
  constexpr int IdentityMatrix = 1;
  constexpr int UnusedSize = 6;
  const TCMXTag tag = reader.EnterTag();
  const int width = reader.ReadCMXCoord();
  reader.Skip(UnusedSize);
  // Any type other than identity is followed by a matrix of 48 bytes, which must be read to reach
  // the next untagged pen.
  const TCMXMatrix matrix =
      reader.ReadInt16() == IdentityMatrix ? TCMXMatrix{} : reader.ReadMatrix();
  reader.LeaveEntry(tag);
  // Only the horizontal scale counts: a width of 500 with ScaleX 1.5 gives 750.
  return Trunc(width * matrix.ScaleX);
}

TCMXColorToLoad ReadOutline(TCMXReader& reader, const std::vector<TColor>& colors,
                            const std::vector<int>& pens) {
  constexpr std::size_t ColorField = 2;
  constexpr std::size_t PenField = 4;
  const TCMXTag tag = reader.EnterTag();
  std::array<int, 6> references{};
  for (int& reference : references) reference = reader.ReadInt16();
  reader.LeaveEntry(tag);
  // A reference of 0 or beyond its table gives 0 for that value alone; the other one is still
  // used.
  return {Referenced(colors, references[ColorField]).value_or(0),
          Referenced(pens, references[PenField]).value_or(0)};
}

}  // namespace

std::optional<TCMXHeader> ReadCMXHeader(std::string_view bytes) {
  const TCMXReader file(bytes);
  // Read before the signature is tested, so a file of fewer than 11 bytes throws instead of giving
  // none.
  const std::string_view formType = file.At(FormTypeAt).ReadBytes(3);
  if (!bytes.starts_with("RIFF") || formType != "CMX") return std::nullopt;
  return TCMXHeader{.Layout = {.Tagged = file.At(MajorVersionAt).ReadInt32() != UntaggedVersion,
                               .WideCoords = file.At(UnitAt).ReadInt16() != InchUnit},
                    .IndexOffset = file.At(IndexOffsetAt).ReadInt32()};
}

TCMXTables ReadCMXTables(const TCMXReader& file, TFileOffset indexOffset, TByteCmyk byteCmyk) {
  const TMasterIndex index = ReadMasterIndex(file.At(indexOffset));
  // Pages are required, while a missing style table just stays empty and its references lead
  // nowhere.
  if (index.Pages == 0) throw TCMXError("The metafile has no page index.");

  TCMXTables tables{.Pages = ReadPageIndex(file.At(index.Pages))};
  if (index.Colors > 0)
    tables.Colors = ReadTable(file.At(index.Colors),
                              [&](TCMXReader& reader) { return ReadColor(reader, byteCmyk); });
  // Needed only while the outlines are read, since each of them takes a copy of its pen's width.
  std::vector<int> pens;
  if (index.Pens != 0) pens = ReadTable(file.At(index.Pens), ReadPenWidth);
  if (index.Outlines > 0)
    tables.Outlines = ReadTable(file.At(index.Outlines), [&](TCMXReader& reader) {
      return ReadOutline(reader, tables.Colors, pens);
    });
  return tables;
}

}  // namespace vexo
