// Fills the plot records from a CMX metafile: one record per sub-path and per rectangle.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "plot/core/progress.h"
#include "plot/core/records.h"

namespace vexo {

struct TCMXLoadResult {
  bool Loaded = false;
  std::wstring CMXLoadError;  // not every failure has a text
};

// The records are replaced only once the file's tables have been read. A failure after that leaves
// those made so far. Progress is reported page by page.
TCMXLoadResult LoadCMXFile(const std::filesystem::path& fileName, TCMXRecords& records,
                           const TPlotProgress& onProgress = {});

// The same for the content of a file.
TCMXLoadResult LoadCMXBytes(std::string_view bytes, TCMXRecords& records,
                            const TPlotProgress& onProgress = {});

}  // namespace vexo
