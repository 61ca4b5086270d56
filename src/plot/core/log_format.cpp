/*
 * Composes the name of a job log and its lines, replacing the characters that would break the name
 * or the columns.
 */
#include "plot/core/log_format.h"

#include <algorithm>

#include "base/text.h"

namespace vexo {
namespace {

bool IsBarredFromFileNames(wchar_t c) {
  return c < L' ' || std::wstring_view(L"<>:\"/\\|?*").find(c) != std::wstring_view::npos;
}

}  // namespace

std::wstring JobLogFileName(int year, int month, std::wstring_view printerName) {
  std::wstring name(printerName);
  std::replace_if(name.begin(), name.end(), IsBarredFromFileNames, L'_');
  return std::to_wstring(year) + L'_' + PadIntToStr(month, 2) + L"_[" + name + L"].csv";
}

std::wstring JobLogLine(const TJobLogEntry& entry, wchar_t decimalSeparator) {
  std::wstring document = entry.DocumentName;
  // A semicolon ends each field, so one left in the document name would push the length and the
  // area into the wrong columns.
  std::replace(document.begin(), document.end(), L';', L':');
  return entry.Date + L"  " + entry.Time + L';' + document + L';' +
         FormatGeneral(entry.CutLength, decimalSeparator) + L';' +
         FormatGeneral(entry.JobArea, decimalSeparator) + L';';
}

}  // namespace vexo
