// Numbers, dates and times as the user's locale writes them.
#pragma once

#include <windows.h>

#include <string>

namespace vexo {

wchar_t DecimalSeparator();

// The shortest form with up to 15 significant digits.
std::wstring FloatToStr(double value);

SYSTEMTIME Now();
std::wstring ShortDateText(const SYSTEMTIME& moment);
std::wstring LongTimeText(const SYSTEMTIME& moment);

}  // namespace vexo
