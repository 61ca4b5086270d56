#include "platform/error.h"

#include <iterator>
#include <new>

#include "base/text.h"
#include "platform/encoding.h"

namespace vexo {
namespace {

std::wstring Describe(DWORD code, std::wstring_view action, std::wstring_view subject) {
  wchar_t reason[512] = L"";
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                 reason, std::size(reason), nullptr);
  std::wstring text = L"Cannot " + std::wstring(action);
  if (!subject.empty()) text += L" \"" + std::wstring(subject) + L'"';
  return Trim(text + L". " + reason);
}

}  // namespace

TWindowsError::TWindowsError(DWORD code, std::wstring_view action, std::wstring_view subject)
    : std::runtime_error(Encode(Describe(code, action, subject), CP_UTF8)), Code(code) {}

std::wstring CurrentErrorText() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return L"Out of memory.";
  } catch (const std::exception& error) {
    return Decode(error.what(), CP_UTF8);
  } catch (...) {
    return L"Unknown error.";
  }
}

}  // namespace vexo
