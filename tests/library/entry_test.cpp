/*
 * Tests the library's entry point: loading and unloading it, and how its command codes answer when
 * there is nothing to work on. The tests named Loading use the library where it was built, without
 * a host or an installation; the others use the fixture, which installs it and loads it at the
 * first call. Resetting Library unloads it, and the next call loads it afresh.
 */
#include "library/library_test.h"

namespace vexo {
namespace {

using Entry = TLibraryTest;

TEST(Loading, TouchesNothingAndCanBeRepeated) {
  for (int round = 0; round < 10; ++round) {
    const TLoadedLibrary library(BUILT_LIBRARY);
    // These codes must return without opening a window, as no steps are given to answer one.
    for (const int code : {0, 2, 4, 7, 49, 54, 100, -1}) library.Call(code, round);
    // Outside its installation folder the library shows -1 for the parts of its version.
    Drive([&] { library.Call(AboutCode); }, {{L"version: -1.-1.-1.-1", Escape}});
  }
  EXPECT_EQ(GetModuleHandleW(L"VexoAICS6_Plotter.dll"), nullptr);
  EXPECT_FALSE(FolderExists(L"c:\\Vexo"));
}

int FreeThreadLocalSlots() {
  std::vector<DWORD> slots;
  // Takes slots until none are left, and frees them only afterwards; freeing them at once could
  // hand out the same slot for ever.
  for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) slots.push_back(slot);
  for (const DWORD slot : slots) TlsFree(slot);
  return slots.size();
}

TEST_F(Entry, UnloadingGivesItsThreadLocalSlotBack) {
  Host.CloseDocuments();  // so that each round throws
  const auto round = [&] {
    Run(EstimateCode, {{L"Select objects!", Press(L"OK")}});
    Library.reset();
    return FreeThreadLocalSlots();
  };
  const int first = round();  // Windows' own libraries keep what they take in this one
  for (int i = 0; i < 10; ++i) EXPECT_EQ(round(), first);
}

TEST_F(Entry, FourCodesShowTheAboutDialog) {
  for (const int code : {50, 51, 52, 53})
    Run(code, {{L"version: 1.0.0.0",
                [](TWindow about) {
                  // Help opens the README message, which the second step answers before OK is
                  // clicked here.
                  about.Click(L"Help");
                  about.Click(L"OK");
                }},
               {L"README", Press(L"OK")}});
}

TEST_F(Entry, ALanguageFileInEitherEncodingChangesCaptions) {
  const std::pair<std::string, std::wstring> cases[] = {
      {"[TConfFm]\r\n0053977=Ayuda r\xE1pida\r\n[ButtonCapAItions]\r\n002=Si\r\n", L"Ayuda rápida"},
      {Utf16File(L"[TConfFm]\r\n0053977=Справка\r\n[ButtonCapAItions]\r\n002=Si\r\n"), L"Справка"}};
  for (const auto& [file, help] : cases) {
    // The library is unloaded before the file changes, so that the next call starts with the new
    // captions. The first file has one byte to a character, the second is UTF-16.
    Library.reset();
    PutFile(L"c:\\Vexo\\ini\\LangAI.ini", file);
    Run(AboutCode, {{help, Press(help)}, {L"README", Press(L"Si")}, {help, Escape}});
  }
}

TEST_F(Entry, WithoutASelectionEveryCommandSaysSo) {
  const TStep told{L"Select objects!", Press(L"OK")};
  Select({});
  // Plotting shows the message twice, estimating without a document once.
  Run(PlotCode, {told, told});
  Run(WeedingCode, {{L"Select shapes.", Press(L"OK")}});
  Host.CloseDocuments();
  Run(EstimateCode, {told});
  EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST(Loading, WithoutAHostNothingIsSelected) {
  const TLoadedLibrary library(BUILT_LIBRARY);
  Drive([&] { library.Call(EstimateCode); }, {{L"Select objects!", Press(L"OK")}});
}

TEST_F(Entry, AnEscapedErrorIsLoggedAndShown) {
  // The number can be read but is far too large, so the command ends with an error that must reach
  // both the log and the user.
  PutFile(L"c:\\Vexo\\ini\\AI\\Time\\Config.ini", "[KESTA]\nksDSK=1E300\n");
  Run(EstimateCode, {{L"out of range", Press(L"OK")}});
  EXPECT_THAT(ReadWholeFile(L"c:\\Vexo\\log.txt"),
              EndsWith("  Crash Vexo_Plotter in command 5: A number is out of range.\r\n"));
  EXPECT_THAT(OpenWindows(), IsEmpty());
}

}  // namespace
}  // namespace vexo
