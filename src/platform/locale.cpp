#include "platform/locale.h"

#include <iterator>

#include "base/text.h"

namespace vexo {

wchar_t DecimalSeparator() {
  wchar_t separator[4] = L".";
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, std::size(separator));
  return separator[0];
}

std::wstring FloatToStr(double value) { return FormatGeneral(value, DecimalSeparator()); }

SYSTEMTIME Now() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return now;
}

std::wstring ShortDateText(const SYSTEMTIME& moment) {
  wchar_t text[128] = L"";
  GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &moment, nullptr, text, std::size(text));
  return text;
}

std::wstring LongTimeText(const SYSTEMTIME& moment) {
  wchar_t text[128] = L"";
  GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &moment, nullptr, text, std::size(text));
  return text;
}

}  // namespace vexo
