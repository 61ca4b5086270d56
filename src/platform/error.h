// Failed Windows calls as exceptions. The text of every exception is UTF-8.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace vexo {

class TWindowsError : public std::runtime_error {
 public:
  // The text reads "Cannot <action> <subject>." followed by the system's reason.
  TWindowsError(DWORD code, std::wstring_view action, std::wstring_view subject = {});

  DWORD Code;
};

// Passes a call's result on; a zero or null result becomes an exception with the last error.
template <class T>
T CheckCall(T result, std::wstring_view action, std::wstring_view subject = {}) {
  if (!result) {
    const DWORD code = GetLastError();
    throw TWindowsError(code, action, subject);
  }
  return result;
}

// What the exception that is being handled has to say to the user.
std::wstring CurrentErrorText();

}  // namespace vexo
