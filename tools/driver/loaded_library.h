/*
 * Loads a plug-in DLL from a path, finds its one export and calls it with a command number such as
 * `PlotCode`.
 */
#pragma once

#include <string>

#include "platform/error.h"
#include "platform/handle.h"

namespace vexo::driver {

inline constexpr wchar_t InstalledLibrary[] = L"c:\\Vexo\\VexoAICS6_Plotter.dll";

inline constexpr int PlotCode = 1;
inline constexpr int EstimateCode = 5;
inline constexpr int WeedingCode = 6;
inline constexpr int AboutCode = 50;

// The library as a panel sees it: a file with one export.
class TLoadedLibrary {
 public:
  explicit TLoadedLibrary(const std::wstring& path)
      : Module(CheckCall(LoadLibraryW(path.c_str()), L"load", path)),
        Export(
            CheckCall(GetProcAddress(Module.get(), "Vexo_Plotter"), L"find the export of", path)) {}

  void Call(int command, int reserved = 0) const {
    // The convention and both parameters must match the export: under 32-bit __stdcall the callee
    // pops them.
    reinterpret_cast<void(__stdcall*)(int, int)>(reinterpret_cast<void (*)()>(Export))(command,
                                                                                       reserved);
  }

 private:
  // Declared first, because GetProcAddress needs it when Export is initialised.
  TOwned<HMODULE, FreeLibrary> Module;
  FARPROC Export;
};

}  // namespace vexo::driver
