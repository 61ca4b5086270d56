// The texts of the CSV job log: one file per month and printer, one line per job.
#pragma once

#include <string>
#include <string_view>

namespace vexo {

inline constexpr std::wstring_view JobLogHeader =
    L"Date and Time; File name; Length (mm);Area(m2);";

struct TJobLogEntry {
  std::wstring Date;
  std::wstring Time;
  std::wstring DocumentName;
  double CutLength = 0;  // mm
  double JobArea = 0;    // m²
};

// A plain name without a folder, whatever the printer is called.
std::wstring JobLogFileName(int year, int month, std::wstring_view printerName);

// Without a line end.
std::wstring JobLogLine(const TJobLogEntry& entry, wchar_t decimalSeparator);

}  // namespace vexo
