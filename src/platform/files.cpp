#include "platform/files.h"

#include <optional>
#include <tuple>

#include "base/rounding.h"
#include "platform/error.h"
#include "platform/handle.h"

namespace vexo {
namespace {

using TFile = TOwned<HANDLE, CloseHandle>;

TFile Open(const std::wstring& path, DWORD access, DWORD disposition) {
  const HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  return TFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

void Write(const std::wstring& path, std::string_view bytes, DWORD access, DWORD disposition) {
  const TFile file = CheckCall(Open(path, access, disposition), L"write", path);
  DWORD written = 0;
  CheckCall(WriteFile(file.get(), bytes.data(), bytes.size(), &written, nullptr) &&
                written == bytes.size(),
            L"write", path);
}

std::optional<std::tuple<DWORD, DWORD, DWORD>> IdentityOf(const std::wstring& path) {
  const TFile file = Open(path, 0, OPEN_EXISTING);
  BY_HANDLE_FILE_INFORMATION info;
  if (!file || !GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
  return {{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow}};
}

// A new file beside its target, which either takes the target's place or disappears.
class TDraftFile {
 public:
  explicit TDraftFile(const std::wstring& target) : Target(target) {
    CheckCall(GetTempFileNameW((FolderOf(target) + L'.').c_str(), L"vx", 0, Path), L"write",
              target);
  }
  TDraftFile(const TDraftFile&) = delete;
  TDraftFile& operator=(const TDraftFile&) = delete;
  ~TDraftFile() { DeleteFileW(Path); }

  void Commit() {
    // Not every file system protects a read-only file against being replaced.
    const DWORD attributes = GetFileAttributesW(Target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
      throw TWindowsError(ERROR_ACCESS_DENIED, L"write", Target);
    CheckCall(MoveFileExW(Path, Target.c_str(), MOVEFILE_REPLACE_EXISTING), L"write", Target);
  }

  wchar_t Path[MAX_PATH];

 private:
  std::wstring Target;
};

}  // namespace

bool FileExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsSameFile(const std::wstring& a, const std::wstring& b) {
  const auto identity = IdentityOf(a);
  return identity && identity == IdentityOf(b);
}

std::wstring FolderOf(const std::wstring& path) {
  return path.substr(0, path.find_last_of(L"\\:") + 1);
}

void CreateFolderPath(const std::wstring& path) {
  for (std::size_t end = 0; end < path.size();) {
    end = path.find(L'\\', end + 1);
    const std::wstring folder = path.substr(0, end);
    if (!FolderExists(folder)) CreateDirectoryW(folder.c_str(), nullptr);
  }
}

std::string ReadWholeFile(const std::wstring& path) {
  const TFile file = CheckCall(Open(path, GENERIC_READ, OPEN_EXISTING), L"read", path);
  LARGE_INTEGER size;
  CheckCall(GetFileSizeEx(file.get(), &size), L"read", path);
  std::string bytes(Narrow(size.QuadPart), '\0');
  DWORD read = 0;
  CheckCall(
      ReadFile(file.get(), bytes.data(), bytes.size(), &read, nullptr) && read == bytes.size(),
      L"read", path);
  return bytes;
}

void WriteWholeFile(const std::wstring& path, std::string_view bytes) {
  Write(path, bytes, GENERIC_WRITE, CREATE_ALWAYS);
}

void AppendToFile(const std::wstring& path, std::string_view bytes) {
  Write(path, bytes, FILE_APPEND_DATA, OPEN_ALWAYS);
}

void ReplaceWholeFile(const std::wstring& target, std::string_view bytes) {
  TDraftFile draft(target);
  WriteWholeFile(draft.Path, bytes);
  draft.Commit();
}

void ReplaceWithCopy(const std::wstring& target, const std::wstring& source) {
  TDraftFile draft(target);
  CheckCall(CopyFileW(source.c_str(), draft.Path, FALSE), L"copy", source);
  draft.Commit();
}

}  // namespace vexo
