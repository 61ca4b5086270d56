#include "platform/ini_file.h"

#include "base/text.h"
#include "platform/error.h"
#include "platform/locale.h"

namespace vexo {
namespace {

// The profile functions cut what does not fit, and tell so only by filling the buffer.
template <class TRead>
std::wstring ReadWhole(const TRead& read) {
  for (std::wstring text(256, L'\0');; text.resize(4 * text.size())) {
    const std::size_t length = read(text.data(), text.size());
    if (length + 2 < text.size()) return text.substr(0, length);
  }
}

}  // namespace

std::optional<std::wstring> TIniFile::Find(const std::wstring& section,
                                           const std::wstring& key) const {
  constexpr wchar_t Missing[] = L"?\n?";  // no value holds a line end
  std::wstring value = ReadWhole([&](wchar_t* buffer, DWORD size) {
    return GetPrivateProfileStringW(section.c_str(), key.c_str(), Missing, buffer, size,
                                    FileName.c_str());
  });
  if (value == Missing) return std::nullopt;
  return value;
}

void TIniFile::Store(const std::wstring& section, const std::wstring& key,
                     const std::wstring& value) {
  CheckCall(
      WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), FileName.c_str()),
      L"write", FileName);
}

std::vector<std::wstring> TIniFile::SectionNames() const {
  const std::wstring list = ReadWhole([&](wchar_t* buffer, DWORD size) {
    return GetPrivateProfileSectionNamesW(buffer, size, FileName.c_str());
  });
  std::vector<std::wstring> names;
  for (std::size_t start = 0; start < list.size(); start += names.back().size() + 1)
    names.emplace_back(&list[start]);
  return names;
}

void TIniFile::EraseSection(const std::wstring& section) {
  CheckCall(WritePrivateProfileStringW(section.c_str(), nullptr, nullptr, FileName.c_str()),
            L"write", FileName);
}

std::wstring TIniSection::ReadString(const std::wstring& key, const std::wstring& fallback) const {
  return File.Find(Name, key).value_or(fallback);
}

int TIniSection::ReadInteger(const std::wstring& key, int fallback) const {
  return ParseInteger(ReadString(key, L"")).value_or(fallback);
}

double TIniSection::ReadFloat(const std::wstring& key, double fallback) const {
  return ParseFloat(ReadString(key, L""), DecimalSeparator()).value_or(fallback);
}

bool TIniSection::ReadBool(const std::wstring& key, bool fallback) const {
  return ReadInteger(key, fallback) != 0;
}

void TIniSection::WriteString(const std::wstring& key, const std::wstring& value) const {
  File.Store(Name, key, value);
}

void TIniSection::WriteInteger(const std::wstring& key, int value) const {
  WriteString(key, std::to_wstring(value));
}

void TIniSection::WriteFloat(const std::wstring& key, double value) const {
  WriteString(key, FloatToStr(value));
}

void TIniSection::WriteBool(const std::wstring& key, bool value) const { WriteInteger(key, value); }

}  // namespace vexo
