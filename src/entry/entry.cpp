// The export, and what happens when the library is loaded and unloaded.
#include <windows.h>

#include "base/failure.h"
#include "platform/error.h"
#include "plot/plot_command.h"
#include "shapes/weeding_command.h"
#include "timeest/estimate_command.h"
#include "ui/about_form.h"
#include "ui/crash_log.h"
#include "ui/dialogs.h"
#include "ui/translation.h"

namespace vexo {
namespace {

// All that outlives a command. Building it reads two files and touches nothing else.
struct TLibrary {
  TMessageCatalogue Messages = LoadMessageCatalogue();
  TTranslation Translation;
  THostLink Host;
  TWeedingState Weeding;
  TResultWindows EstimateResults;
};

// Not a static object: when the whole process ends, COM and the window system may be gone
// already, and no destructor may run.
TLibrary* library = nullptr;

void RunCommand(int command) {
  switch (command) {
    case 1:
      return PlotCommand(library->Messages, library->Host);
    case 5:
      return RunTimeEstimate(library->Messages, library->Host, library->EstimateResults);
    case 6:
      return RunWeedingLines(library->Host, library->Translation, library->Weeding);
    case 50:
    case 51:
    case 52:
    case 53:
      return ShowConfigDialog(library->Messages);
  }
}

void ReportEscapedError(int command) {
  const std::wstring text = CurrentErrorText();
  WriteCrashLog(L"Crash Vexo_Plotter in command " + std::to_wstring(command) + L": " + text);
  ShowMessageDialog(library->Messages, text);
}

}  // namespace
}  // namespace vexo

extern "C" void __stdcall Vexo_Plotter(int command, int /*reserved*/) noexcept {
  try {
    vexo::RunCommand(command);
  } catch (...) {
    vexo::Attempt([command] { vexo::ReportEscapedError(command); });
  }
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processIsEnding) noexcept {
  using vexo::library;
  if (reason == DLL_PROCESS_ATTACH) return vexo::Attempt([] { library = new vexo::TLibrary; });
  if (reason == DLL_PROCESS_DETACH && !processIsEnding) delete std::exchange(library, nullptr);
  return TRUE;
}
