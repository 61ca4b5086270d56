// What every Windows test needs. Each case runs in a fresh Wine prefix, without "c:\Vexo".
#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "platform/files.h"

namespace vexo {

using namespace driver;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

inline void PutFile(const std::wstring& path, std::string_view bytes) {
  CreateFolderPath(FolderOf(path));
  WriteWholeFile(path, bytes);
}

inline std::string Utf16File(std::wstring_view text) {
  return "\xFF\xFE" + std::string(reinterpret_cast<const char*>(text.data()), 2 * text.size());
}

inline void MakeReadOnly(const std::wstring& path) {
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
}

inline void UseDecimalComma() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L","); }

}  // namespace vexo
