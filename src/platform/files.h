// Files and folders. Whatever cannot be read or written throws TWindowsError.
#pragma once

#include <string>
#include <string_view>

namespace vexo {

bool FileExists(const std::wstring& path);
bool FolderExists(const std::wstring& path);

// Whether both paths lead to one existing file, however they are spelt.
bool IsSameFile(const std::wstring& a, const std::wstring& b);

// Everything up to and including the last backslash or colon.
std::wstring FolderOf(const std::wstring& path);

// Creates every missing folder of the path. A failure shows when a file is written there.
void CreateFolderPath(const std::wstring& path);

std::string ReadWholeFile(const std::wstring& path);
void WriteWholeFile(const std::wstring& path, std::string_view bytes);
void AppendToFile(const std::wstring& path, std::string_view bytes);

// Both leave the target as it was unless the new content is complete.
void ReplaceWholeFile(const std::wstring& target, std::string_view bytes);
void ReplaceWithCopy(const std::wstring& target, const std::wstring& source);

}  // namespace vexo
