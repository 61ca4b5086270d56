// Text to bytes and back, by default in the system's ANSI code page.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vexo {

std::string Encode(std::wstring_view text, UINT codePage = CP_ACP);
std::wstring Decode(std::string_view bytes, UINT codePage = CP_ACP);

// Equality without regard to case.
bool SameText(std::wstring_view a, std::wstring_view b);

}  // namespace vexo
