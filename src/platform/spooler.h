// The print spooler, as a way of getting raw bytes to a cutter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// In the order in which the system lists them.
std::vector<std::wstring> InstalledPrinters();

// Sends `bytes` as one raw print job, `bytesPerWrite` at a time. When any call fails or writes
// short, the job is aborted and TWindowsError is thrown.
void PrintRaw(std::wstring printerName, std::wstring documentName, std::string_view bytes,
              std::size_t bytesPerWrite);

}  // namespace vexo
