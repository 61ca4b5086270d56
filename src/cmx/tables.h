// What a CMX metafile holds besides its pages: the header, the index, and the tables of styles.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "cmx/reader.h"

namespace vexo {

struct TCMXHeader {
  TCMXLayout Layout;
  TFileOffset IndexOffset = 0;  // 0: there is nothing to read
};

// None for a file of another kind. Throws when the file is too short.
std::optional<TCMXHeader> ReadCMXHeader(std::string_view bytes);

struct TCMXColorToLoad {
  TColor Color = 0;
  int PenWidth = 0;  // 1/10000 mm
};

struct TCMXTables {
  std::vector<TFileOffset> Pages;
  std::vector<TColor> Colors;
  std::vector<TCMXColorToLoad> Outlines;
};

// What becomes of the colours whose four inks run from 0 to 255.
enum class TByteCmyk { TakeAsBlack, Convert };

// Throws when an index or the head of a table is unreadable. An unreadable entry becomes 0.
TCMXTables ReadCMXTables(const TCMXReader& file, TFileOffset indexOffset, TByteCmyk byteCmyk);

// The entry that a reference from the file names, if any. References count from 1.
template <class T>
std::optional<T> Referenced(const std::vector<T>& table, int reference) {
  if (reference < 1 || reference > std::ssize(table)) return std::nullopt;
  return table[reference - 1];
}

}  // namespace vexo
