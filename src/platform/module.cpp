#include "platform/module.h"

#include <vector>

#include "platform/error.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace vexo {

HINSTANCE ThisModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

std::string_view ResourceBytes(const wchar_t* name) {
  const HRSRC resource = CheckCall(FindResourceW(ThisModule(), name, RT_RCDATA), L"find", name);
  return {static_cast<const char*>(LockResource(LoadResource(ThisModule(), resource))),
          SizeofResource(ThisModule(), resource)};
}

std::wstring TFileVersion::Text() const {
  return std::to_wstring(Major) + L'.' + std::to_wstring(Minor) + L'.' + std::to_wstring(Release) +
         L'.' + std::to_wstring(Build);
}

TFileVersion GetFileVersion(const std::wstring& fileName) {
  std::vector<char> block(GetFileVersionInfoSizeW(fileName.c_str(), nullptr));
  void* root = nullptr;
  UINT size = 0;
  if (block.empty() || !GetFileVersionInfoW(fileName.c_str(), 0, block.size(), block.data()) ||
      !VerQueryValueW(block.data(), L"\\", &root, &size) || size < sizeof(VS_FIXEDFILEINFO))
    return {};
  const auto& info = *static_cast<const VS_FIXEDFILEINFO*>(root);
  return {HIWORD(info.dwFileVersionMS), LOWORD(info.dwFileVersionMS), HIWORD(info.dwFileVersionLS),
          LOWORD(info.dwFileVersionLS)};
}

}  // namespace vexo
