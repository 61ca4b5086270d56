/*
 * Appends one line per job to a log file named after the month and the printer, with failures kept
 * inside Attempt because the function is noexcept.
 */
#include "plot/job_log.h"

#include "base/failure.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "plot/core/log_format.h"

namespace vexo {

void AppendJobLog(const std::wstring& printerName, const std::wstring& documentName,
                  const TCutterFile& job) noexcept {
  constexpr wchar_t Folder[] = L"c:\\Vexo\\logs\\";
  Attempt([&] {
    const SYSTEMTIME now = Now();
    const std::wstring path = Folder + JobLogFileName(now.wYear, now.wMonth, printerName);
    const TJobLogEntry entry{ShortDateText(now), LongTimeText(now), documentName, job.CutLength,
                             job.JobArea};
    // Decided before the append creates the file, so that only a new log gets the heading.
    const std::wstring header = FileExists(path) ? L"" : std::wstring(JobLogHeader) + L"\r\n";
    CreateDirectoryW(Folder, nullptr);
    AppendToFile(path, Encode(header + JobLogLine(entry, DecimalSeparator()) + L"\r\n"));
  });
}

}  // namespace vexo
