#include "platform/spooler.h"

#include <windows.h>
#include <winspool.h>

#include <span>

#include "platform/error.h"
#include "platform/handle.h"

namespace vexo {

std::vector<std::wstring> InstalledPrinters() {
  std::vector<BYTE> buffer;
  DWORD size = 0;
  DWORD count = 0;
  while (!EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, buffer.data(),
                        buffer.size(), &size, &count)) {
    if (size <= buffer.size()) return {};
    buffer.resize(size);
  }
  std::vector<std::wstring> names;
  for (const auto& printer : std::span(reinterpret_cast<PRINTER_INFO_4W*>(buffer.data()), count))
    names.emplace_back(printer.pPrinterName);
  return names;
}

void PrintRaw(std::wstring printerName, std::wstring documentName, std::string_view bytes,
              std::size_t bytesPerWrite) {
  constexpr std::wstring_view Action = L"print to";
  const auto check = [&](DWORD result) { CheckCall(result, Action, printerName); };

  HANDLE printer = nullptr;
  check(OpenPrinterW(printerName.data(), &printer, nullptr));
  const TOwned<HANDLE, ClosePrinter> openPrinter(printer);

  wchar_t dataType[] = L"RAW";
  DOC_INFO_1W document{documentName.data(), nullptr, dataType};
  check(StartDocPrinterW(printer, 1, reinterpret_cast<BYTE*>(&document)));
  TOwned<HANDLE, AbortPrinter> unfinishedJob(printer);

  check(StartPagePrinter(printer));
  while (!bytes.empty()) {
    const std::size_t size = std::min(bytesPerWrite, bytes.size());
    DWORD written = 0;
    check(WritePrinter(printer, const_cast<char*>(bytes.data()), size, &written));
    if (written != size) throw TWindowsError(ERROR_WRITE_FAULT, Action, printerName);
    bytes.remove_prefix(size);
  }
  check(EndPagePrinter(printer));
  check(EndDocPrinter(printer));
  unfinishedJob.release();
}

}  // namespace vexo
