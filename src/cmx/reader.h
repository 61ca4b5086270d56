// The values that a CMX metafile is made of. Every read is checked against the end of the file.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "base/plane.h"

namespace vexo {

// Wide enough for any sum of a file's offsets and sizes.
using TFileOffset = std::int64_t;

struct TCMXError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct TCMXLayout {
  bool Tagged = false;      // data is wrapped in tags that tell its size
  bool WideCoords = false;  // 32 bits in 1/10000 mm; otherwise 16 bits in 1/1000 inch
};

struct TCMXTag {
  int Id = 0;
  TFileOffset End = 0;
};

// Only the coefficients that are applied: rotation and shear take no part.
struct TCMXMatrix {
  double ScaleX = 1;
  double ScaleY = 1;
  double ShiftX = 0;
  double ShiftY = 0;
};

// A position in bytes that the caller keeps alive. It may be moved anywhere; reading outside the
// bytes throws TCMXError.
class TCMXReader {
 public:
  explicit TCMXReader(std::string_view bytes, TCMXLayout layout = {})
      : Bytes(bytes), Layout(layout) {}

  bool Tagged() const { return Layout.Tagged; }
  bool WideCoords() const { return Layout.WideCoords; }
  TFileOffset CoordSize() const { return WideCoords() ? 4 : 2; }
  TFileOffset NodeSize() const { return 2 * CoordSize() + 1; }

  TFileOffset Size() const { return std::ssize(Bytes); }
  TFileOffset Position() const { return FPosition; }
  void Seek(TFileOffset position) { FPosition = position; }
  void Skip(TFileOffset count) { FPosition += count; }
  [[nodiscard]] TCMXReader At(TFileOffset position) const;

  // A reader for which the bytes stop at `end`.
  [[nodiscard]] TCMXReader Until(TFileOffset end) const;

  std::string_view ReadBytes(TFileOffset count);
  int ReadByte() { return ReadLittleEndian<std::uint8_t>(); }
  int ReadInt16() { return ReadLittleEndian<std::int16_t>(); }
  int ReadUInt16() { return ReadLittleEndian<std::uint16_t>(); }
  int ReadInt32() { return ReadLittleEndian<std::int32_t>(); }
  double ReadDouble();

  // The number of entries that follow; a negative one counts as none.
  int ReadCount() { return std::max(ReadInt16(), 0); }

  // In 1/10000 mm.
  int ReadCMXCoord();
  TCollectorPoint ReadPoint() { return {ReadCMXCoord(), ReadCMXCoord()}; }

  TCMXMatrix ReadMatrix();
  std::string_view ReadCMXString() { return ReadBytes(ReadUInt16()); }

  // Passes the header of the chunk that starts here, and tells where the chunk ends.
  TFileOffset EnterChunk();

  // In the untagged layout these three do nothing, so that one routine reads both layouts.
  TCMXTag EnterTag();
  void LeaveTag(TCMXTag tag);
  void LeaveEntry(TCMXTag tag);  // also passes any further tags, and the end tag

 private:
  template <class T>
  T ReadLittleEndian() {
    const std::string_view bytes = ReadBytes(sizeof(T));
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
      value |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << 8 * i;
    return static_cast<T>(value);
  }

  std::string_view Bytes;
  TCMXLayout Layout;
  TFileOffset FPosition = 0;
};

}  // namespace vexo
