// Every text that the code shows, by table and index. The sizes and indices are a file format:
// a language file replaces entries by them.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/ini_file.h"

namespace vexo {

inline constexpr wchar_t CatalogueFile[] = L"c:\\Vexo\\ini\\LangAI.ini";

// Writing puts the current texts into the file, as a start for a translation.
enum class TTextDirection { Read, Write };

struct TMessageCatalogue {
  TMessageCatalogue();  // the English texts

  std::array<std::wstring, 101> MsgErrors;
  std::array<std::wstring, 11> MsgButtons;
  std::array<std::wstring, 11> MsgUnits;
  std::array<std::wstring, 51> MsgFunctions;
  std::array<std::vector<std::wstring>, 47> MsgProgress;
};

TMessageCatalogue LoadMessageCatalogue(TTextDirection direction = TTextDirection::Read);

void LoadCatalogueSection(std::span<std::wstring> strings, const std::wstring& fileName,
                          const std::wstring& section, TTextDirection direction);

// Reads the key with `text` as its default, or writes `text` there. Returns the text to show.
std::wstring ExchangeText(const TIniSection& section, const std::wstring& key,
                          const std::wstring& text, TTextDirection direction);

}  // namespace vexo
