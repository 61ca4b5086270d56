#pragma once

#include <string_view>

namespace vexo {

inline constexpr wchar_t CrashLogFile[] = L"c:\\Vexo\\log.txt";

// Appends a line with date and time. A log that cannot be written is no reason to fail.
void WriteCrashLog(std::wstring_view message) noexcept;

}  // namespace vexo
