// Program files: this library's own resources, and the version of any.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vexo {

// The module that holds this code, which is not the host's.
HINSTANCE ThisModule();

// A raw-data resource of this module.
std::string_view ResourceBytes(const wchar_t* name);

// Every number is -1 when the file is missing or carries no version.
struct TFileVersion {
  int Major = -1;
  int Minor = -1;
  int Release = -1;
  int Build = -1;

  std::wstring Text() const;
};

TFileVersion GetFileVersion(const std::wstring& fileName);

}  // namespace vexo
