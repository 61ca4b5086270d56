/*
 * Converts numbers to text and back by way of plain ASCII with a dot, the form that std::to_chars
 * and std::from_chars use. Localise and Delocalise swap in the caller's separator at the edges.
 * Printing throws on a value that is not finite, whereas parsing answers bad text with an empty
 * optional.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

#include "base/rounding.h"

namespace vexo {
namespace {

constexpr int SignificantDigits = 15;

std::string Print(double value, std::chars_format format, int precision) {
  if (!std::isfinite(value)) ThrowOutOfRange();
  char buffer[32];
  return {buffer, std::to_chars(buffer, std::end(buffer), value, format, precision).ptr};
}

std::wstring Localise(std::string_view ascii, wchar_t separator) {
  std::wstring text(ascii.begin(), ascii.end());
  std::replace(text.begin(), text.end(), L'.', separator);
  std::replace(text.begin(), text.end(), L'e', L'E');
  return text;
}

// The text as std::from_chars takes it. What has no place in a number becomes a question mark.
std::string Delocalise(std::wstring_view text, wchar_t separator) {
  std::string ascii;
  // The separator is tested first, so a dot passes only if it is the separator. Characters beyond
  // ASCII must not reach the cast, which could turn them into digits: U+0131 would become '1'.
  for (const wchar_t c : Trim(text)) {
    const bool foreign = c == L'.' || c > L'~';
    ascii += c == separator ? '.' : static_cast<char>(foreign ? L'?' : c);
  }
  // std::from_chars takes no plus sign. In "+-5" it is kept, so that the text fails instead of
  // being read as -5.
  if (ascii.starts_with('+') && !ascii.starts_with("+-")) ascii.erase(0, 1);
  return ascii;
}

template <class T, class... TBase>
std::optional<T> ParseWhole(std::string_view ascii, TBase... base) {
  T value{};
  const char* const end = ascii.data() + ascii.size();
  const auto [stop, error] = std::from_chars(ascii.data(), end, value, base...);
  // Text left over is a failure too: "12x" gives none, not 12.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// Turns the nines at the end into zeros and raises the digit before them: "1299" becomes "1300".
// With nothing but nines the text grows, "99" to "100".
void AddOne(std::string& digits) {
  const std::size_t nines = digits.find_last_not_of('9') + 1;
  std::fill(digits.begin() + nines, digits.end(), '0');
  if (nines == 0)
    digits.insert(0, 1, '1');
  else
    ++digits[nines - 1];
}

}  // namespace

std::wstring Trim(std::wstring_view text) {
  while (!text.empty() && text.front() <= L' ') text.remove_prefix(1);
  while (!text.empty() && text.back() <= L' ') text.remove_suffix(1);
  return std::wstring(text);
}

std::wstring PadIntToStr(int value, int width) {
  std::wstring text = std::to_wstring(value);
  if (std::cmp_less(text.size(), width)) text.insert(0, width - text.size(), L'0');
  return text;
}

std::wstring FormatGeneral(double value, wchar_t separator) {
  // Also catches negative zero, which would print as "-0".
  if (value == 0) return L"0";
  return Localise(Print(value, std::chars_format::general, SignificantDigits), separator);
}

std::wstring FormatFixed(double value, int decimals, wchar_t separator) {
  // Rounding the decimal digits instead of the binary value shows a typed 2.675 as 2.68.
  const std::string scientific =
      Print(std::abs(value), std::chars_format::scientific, SignificantDigits - 1);
  const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
  // From 1e15 on, the 15 digits no longer reach the decimal point.
  if (exponent >= SignificantDigits) return FormatGeneral(value, separator);

  std::string digits = scientific.substr(0, 1) + scientific.substr(2, SignificantDigits - 1);
  digits.insert(0, std::max(-exponent, 0), '0');
  // Keeps the integer digits, the decimals and one more digit that decides the rounding. 2.675
  // with two decimals gives "2675", then "268"; 0.05 with one gives "005", then "01", shown as
  // 0.1.
  digits.resize(std::max(exponent, 0) + 1 + decimals + 1, '0');
  const bool roundsUp = digits.back() >= '5';
  digits.pop_back();
  if (roundsUp) AddOne(digits);

  // A value that rounds to zero loses its sign: -0.001 with two decimals is "0.00".
  const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
  // Counted from the end, since AddOne may have added a digit in front: 9.996 becomes "1000", then
  // "10.00".
  if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
  return Localise(negative ? '-' + digits : digits, separator);
}

std::optional<int> ParseInteger(std::wstring_view text) {
  const std::string ascii = Delocalise(text, L'.');
  // Hexadecimal is read unsigned and then converted, so all 32 bits can be given: 0xFFFFFFFF is
  // -1.
  if (ascii.starts_with("0x") || ascii.starts_with("0X"))
    return ParseWhole<std::uint32_t>(ascii.substr(2), 16);
  return ParseWhole<int>(ascii);
}

std::optional<double> ParseFloat(std::wstring_view text, wchar_t separator) {
  const auto value = ParseWhole<double>(Delocalise(text, separator));
  // std::from_chars also accepts "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace vexo
