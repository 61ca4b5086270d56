// Another plug-in of the host has loaded the compiler's shared runtime.
#include "library/library_test.h"

namespace vexo {
namespace {

using SharedRuntime = TLibraryTest;

TEST_F(SharedRuntime, TheLibraryStillCatchesItsExceptionsAndLeavesNoTableBehind) {
  const HMODULE runtime = LoadLibraryW(L"libgcc_s_dw2-1.dll");
  ASSERT_NE(runtime, nullptr);
  const auto findTable = reinterpret_cast<void* (*)(void* code, void* bases)>(
      reinterpret_cast<void (*)()>(GetProcAddress(runtime, "_Unwind_Find_FDE")));
  void* bases[3];

  Select({standin::RectangleItem({10, 20, 110, 70}, standin::TCmyk{})});  // asking for Red throws
  for (int round = 0; round < 3; ++round) {
    Run(PlotCode, {{L"Print/Cut", Press(L"Print/Cut")}});
    EXPECT_EQ(TakePrinted(), RectangleJob);

    const HMODULE module = GetModuleHandleW(InstalledLibrary);
    const auto code = reinterpret_cast<void*>(GetProcAddress(module, "Vexo_Plotter"));
    EXPECT_NE(findTable(code, bases), nullptr);  // or the start-up code has not seen the runtime
    Library.reset();
    EXPECT_EQ(findTable(code, bases), nullptr);

    // The next round finds the address taken, and has to relocate the library.
    ASSERT_NE(VirtualAlloc(module, 1, MEM_RESERVE, PAGE_NOACCESS), nullptr);
  }
}

}  // namespace
}  // namespace vexo
