#include "ui/crash_log.h"

#include "base/failure.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/locale.h"

namespace vexo {

void WriteCrashLog(std::wstring_view message) noexcept {
  Attempt([&] {
    const SYSTEMTIME now = Now();
    AppendToFile(CrashLogFile, Encode(ShortDateText(now) + L"   " + LongTimeText(now) + L"  " +
                                      std::wstring(message) + L"\r\n"));
  });
}

}  // namespace vexo
