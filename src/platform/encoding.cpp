#include "platform/encoding.h"

namespace vexo {

std::string Encode(std::wstring_view text, UINT codePage) {
  const auto convert = [&](char* bytes, int size) {
    return WideCharToMultiByte(codePage, 0, text.data(), text.size(), bytes, size, nullptr,
                               nullptr);
  };
  std::string bytes(convert(nullptr, 0), '\0');
  convert(bytes.data(), bytes.size());
  return bytes;
}

std::wstring Decode(std::string_view bytes, UINT codePage) {
  const auto convert = [&](wchar_t* text, int size) {
    return MultiByteToWideChar(codePage, 0, bytes.data(), bytes.size(), text, size);
  };
  std::wstring text(convert(nullptr, 0), L'\0');
  convert(text.data(), text.size());
  return text;
}

bool SameText(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  return a.empty() ||
         CompareStringOrdinal(a.data(), a.size(), b.data(), b.size(), TRUE) == CSTR_EQUAL;
}

}  // namespace vexo
