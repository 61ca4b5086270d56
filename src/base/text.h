// Numbers as text and back. The caller supplies the decimal separator; no locale is consulted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// Without leading and trailing blanks and control characters.
std::wstring Trim(std::wstring_view text);

// Decimal text with zeros in front up to `width` digits; `value` is not negative.
std::wstring PadIntToStr(int value, int width);

// The shortest form with up to 15 significant digits, with an exponent only for extreme values.
std::wstring FormatGeneral(double value, wchar_t separator);

// Fixed-point form of the value's first 15 digits; a half rounds away from zero.
std::wstring FormatFixed(double value, int decimals, wchar_t separator);

// A 32-bit integer in decimal, or in hexadecimal after "0x".
std::optional<int> ParseInteger(std::wstring_view text);

// A finite number, optionally with an exponent.
std::optional<double> ParseFloat(std::wstring_view text, wchar_t separator);

}  // namespace vexo
