/*
 * Delivers what is in the temporary plot file: to the companion program, to a file the user names,
 * or raw to a printer. Whole jobs find that file already written, while the single-line commands
 * write it themselves first. Delivery failures end in a message box.
 */
#include "plot/output.h"

#include "base/failure.h"
#include "platform/encoding.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/spooler.h"
#include "plot/settings.h"
#include "ui/dialogs.h"

namespace vexo {
namespace {

constexpr wchar_t CompanionProgram[] = L"c:\\Vexo\\Zurn.exe";
// WinExec reports success with a value above 31.
constexpr UINT LastWinExecError = 31;

void StartCompanion(const TMessageCatalogue& messages) {
  const std::wstring commandLine = std::wstring(CompanionProgram) + L" \"" + PlotTempFile + L'"';
  // The file check comes first, so a missing program is never launched; both failures show the
  // same message.
  if (!FileExists(CompanionProgram) ||
      WinExec(Encode(commandLine).c_str(), SW_SHOW) <= LastWinExecError)
    ShowMessageDialog(messages, messages.MsgErrors[26] + L' ' + CompanionProgram);
}

void CopyToChosenFile(const TMessageCatalogue& messages) {
  const std::wstring target = InputDialog(messages, L"Vexo", L"path", PlotTempFile);
  const std::wstring folder = FolderOf(target);
  // Text without a folder part ends the command without a message, and so does the temporary file
  // itself, which needs no copy.
  if (folder.empty() || IsSameFile(target, PlotTempFile)) return;

  if (!FolderExists(folder)) {
    ShowMessageDialog(messages, L"No Such Directory!");
  } else if (folder == target) {
    // The text stops at the folder and names no file in it.
    ShowMessageDialog(messages, L"Wrong FileName!");
  } else if (!Attempt([&] { ReplaceWithCopy(target, PlotTempFile); })) {
    ShowMessageDialog(messages, L"Error copying file");
  }
}

void PrintJob(const TMessageCatalogue& messages, const std::wstring& printerName) {
  // Read outside the try block, so a file that cannot be read throws to the caller instead of
  // being reported as a printer error.
  const std::string bytes = ReadWholeFile(PlotTempFile);
  try {
    PrintRaw(printerName, L"VexoJob ", bytes, 1);  // byte by byte: slow cutters may rely on it
  } catch (const TWindowsError& error) {
    // A wrong printer name gets a text from the catalogue; other failures show the bare Windows
    // error code.
    const std::wstring reason = error.Code == ERROR_INVALID_PRINTER_NAME
                                    ? L'\r' + messages.MsgErrors[24]
                                    : std::to_wstring(error.Code);
    ShowMessageDialog(messages, messages.MsgErrors[25] + L' ' + reason);
  }
}

void SendLine(const TMessageCatalogue& messages, const TParameters& parameters,
              const std::string& line) {
  // The line break goes into the file only; the printer below gets the bare line.
  WriteWholeFile(PlotTempFile, line + "\r\n");
  if (parameters.UseZURN) return StartCompanion(messages);
  // With SaveToFile the file just written is the whole result, and no target name is asked for.
  if (parameters.SaveToFile || parameters.PrinterName == NoName) return;
  try {
    // The line goes out as one chunk, unlike a job.
    PrintRaw(parameters.PrinterName, L"VexoJob", line, line.size());
  } catch (const TWindowsError& error) {
    ShowMessageDialog(messages, messages.MsgErrors[26] + L' ' + std::to_wstring(error.Code));
  }
}

}  // namespace

void OutputPltFile(const TMessageCatalogue& messages, const TParameters& parameters) {
  if (parameters.UseZURN) {
    StartCompanion(messages);
  } else if (parameters.SaveToFile) {
    CopyToChosenFile(messages);
  } else {
    PrintJob(messages, parameters.PrinterName);
  }
}

void SendPlotterMove(const TMessageCatalogue& messages, const TParameters& parameters, int distMm) {
  SendLine(messages, parameters, PlotterMoveLine(parameters, distMm));
}

void TraceJobBox(const TMessageCatalogue& messages, const TParameters& parameters,
                 TCollectorPoint farCorner) {
  SendLine(messages, parameters, JobBoxTraceLine(parameters, farCorner));
}

}  // namespace vexo
