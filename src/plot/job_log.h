#pragma once

#include <string>

#include "plot/core/writer.h"

namespace vexo {

// Adds the job to this month's log of the printer. The job is out already, so nothing is reported.
void AppendJobLog(const std::wstring& printerName, const std::wstring& documentName,
                  const TCutterFile& job) noexcept;

}  // namespace vexo
