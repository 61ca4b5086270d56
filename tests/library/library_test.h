// The library installed in "c:\Vexo", beside a stand-in host.
#pragma once

#include <optional>

#include "driver/loaded_library.h"
#include "standin/standin_host.h"
#include "support/windows_test.h"

namespace vexo {

inline constexpr wchar_t PrinterPort[] = L"c:\\cutter.out";
inline constexpr wchar_t CutterFile[] = L"c:\\Vexo\\temp\\temp.plt";
inline constexpr wchar_t PlotConfigFile[] = L"c:\\Vexo\\ini\\AI\\Plot\\confR4.ini";
inline constexpr wchar_t PrintersFile[] = L"c:\\Vexo\\ini\\AI\\Plot\\MARLOR4.ini";
inline constexpr wchar_t ProfilesFile[] = L"c:\\Vexo\\ini\\AI\\Plot\\MARLOPROFILESR4.ini";

// The rectangle that the fixture selects, as a cutter without any settings gets it: the axes are
// swapped, there are 40 steps to the millimetre, and the margin is 0.1 mm.
inline constexpr char RectangleJob[] =
    "IN;;\r\nPU4 4004;\r\nPD4 4;\r\nPD2004 4;\r\nPD2004 4004;\r\nPD4 4004;\r\nPU0 0;\r\nPU;\r\n";

class TLibraryTest : public testing::Test {
 protected:
  TLibraryTest() {
    CreateFolderPath(FolderOf(CutterFile));
    CopyFileW(BUILT_LIBRARY, InstalledLibrary, TRUE);
    Select({standin::RectangleItem({.Left = 10, .Bottom = 20, .Right = 110, .Top = 70})});
  }

  void Select(std::vector<standin::TItem> items) { Host.Open({.Selection = std::move(items)}); }

  // Loads the library at the first call, so that a test can lay out its files before.
  void Call(int command) {
    if (!Library) Library.emplace(InstalledLibrary);
    Library->Call(command);
  }

  void Run(int command, const std::vector<TStep>& steps) {
    Drive([&] { Call(command); }, steps);
  }

  // What has reached the printer's port since the last look.
  static std::string TakePrinted() {
    if (!FileExists(PrinterPort)) return {};
    std::string bytes = ReadWholeFile(PrinterPort);
    DeleteFileW(PrinterPort);
    return bytes;
  }

  standin::TStandInHost Host;
  std::optional<TLoadedLibrary> Library;
};

}  // namespace vexo
