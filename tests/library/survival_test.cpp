// Whatever fails around the library, the host goes on and no partial job is cut.
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <filesystem>
#include <set>

#include "library/library_test.h"
#include "support/lettering.h"

namespace vexo {
namespace {

constexpr wchar_t PrinterKey[] = L"System\\CurrentControlSet\\Control\\Print\\Printers\\Cutter";

// The raised count doubles as the return value: it is never zero here, and a zero would end the
// enumeration early.
BOOL CALLBACK CountWindow(HWND, LPARAM count) { return ++*reinterpret_cast<int*>(count); }

// Sees only top-level windows of the calling thread, so child controls do not count.
int WindowCount() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

// Wine keeps no count, but knows every object by the low word of its handle.
int GdiObjectCount() {
  // Tries each of the 65535 low words. GetObjectType returns 0 for a value that belongs to no
  // object.
  int count = 0;
  for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle)
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
  return count;
}

// Runs whole commands while something around the library is broken, then checks what was cut,
// shown or left behind.
class Survival : public TLibraryTest {
 protected:
  // Takes a command to its end like a user who agrees to everything.
  void Complete(int command) {
    // At most one closing button is pressed per window, in this order, and the return keeps a
    // window that has just been answered from being asked again. Lines are applied first so that
    // Apply result has something to write.
    Respond([&] { Call(command); },
            [&](TWindow window) {
              if (window.Shows(L"[Apply lines]")) window.Click(L"Apply lines");
              for (const std::wstring button : {L"Print/Cut", L"Apply result", L"OK"})
                if (window.Shows(L'[' + button + L']')) return window.Click(button);
            });
    // The estimate leaves its result window open after the command has returned, so it is closed
    // here or it would spoil the window counts.
    for (const TWindow& result : OpenWindows())
      if (result.Shows(L"Common Time")) result.Click(L"OK");
    Settle();
  }

  // Runs the command once undisturbed, then once for each host call of that run with that call
  // failing. The check is made after every run, and it has to consume the output, or the next run
  // would see it too.
  void FailEachCall(int command, const std::function<void()>& check) {
    const standin::TItem triangle =
        standin::PolygonItem({{0, 0}, {9, 0}, {0, 9}}, standin::TEnds::Closed, standin::TCmyk{});
    // A closed triangle nested in a compound and a group, beside an open line, makes the command
    // walk through nested items as well as plain ones.
    Select({standin::GroupItem({standin::CompoundItem({triangle})}),
            standin::PolygonItem({{20, 0}, {29, 9}}, standin::TEnds::Open)});
    Complete(command);
    check();
    // The undisturbed run sets the baseline, so what the library keeps between commands is not
    // taken for a leak.
    const int callCount = Host.CallCount();
    const int references = Host.LiveReferences();
    const int windows = WindowCount();

    for (int call = 1; call <= callCount && !HasFailure(); ++call) {
      Host.FailCall(call);
      Complete(command);
      check();
      // A failed run may hold fewer references than a complete one but never more. The window
      // count has to match exactly.
      EXPECT_LE(Host.LiveReferences(), references);
      EXPECT_EQ(WindowCount(), windows);
      EXPECT_FALSE(HasFailure()) << "when call " << call << " fails";
    }
    EXPECT_FALSE(FileExists(L"c:\\Vexo\\log.txt"));
    // Whatever the library keeps between commands has to be released when it is unloaded.
    Library.reset();
    EXPECT_EQ(Host.LiveReferences(), 0);
  }

  void ExpectTheNextJobIsCut() {
    Run(PlotCode, {{L"Print/Cut", Press(L"Print/Cut")}});
    EXPECT_EQ(TakePrinted(), RectangleJob);
  }
};

TEST_F(Survival, AFailedHostCallCutsEverythingOrNothing) {
  // Collects the distinct numbers of the letter D in the jobs. A whole job has 4 and a refused one
  // 0; any other number would mean that a part was cut. The 0 must turn up too, so at least one
  // failure has to stop the job.
  std::set<std::ptrdiff_t> cutCounts;
  FailEachCall(PlotCode, [&] {
    const std::string job = TakePrinted();
    cutCounts.insert(std::count(job.begin(), job.end(), 'D'));
  });
  EXPECT_THAT(cutCounts, ElementsAre(0, 3 + 1));
}

TEST_F(Survival, AFailedHostCallEndsAnEstimateCleanly) {
  // The check is empty because FailEachCall itself compares references and windows after each
  // failure.
  FailEachCall(EstimateCode, [] {});
}

TEST_F(Survival, AFailedHostCallEndsWeedingCleanly) {
  FailEachCall(WeedingCode, [] {});
}

TEST_F(Survival, WithoutItsFolderAJobIsRefusedAndTheDialogStaysOpen) {
  std::filesystem::remove_all("c:\\Vexo");
  // Loads the library again from the build, now that the folder is gone, so that it also has to
  // start without it.
  Library.emplace(BUILT_LIBRARY);
  Run(PlotCode, {{L"Print/Cut", Press(L"Print/Cut")},
                 {L"Cannot write \"c:\\Vexo\\temp\\temp.plt\"", Press(L"OK")},
                 {L"Print/Cut", [](TWindow dialog) {
                    EXPECT_EQ(TakePrinted(), "");
                    // The folder comes back while the dialog is still open, and a second press in
                    // that dialog has to succeed.
                    CreateFolderPath(FolderOf(CutterFile));
                    dialog.Click(L"Print/Cut");
                  }}});
  EXPECT_EQ(TakePrinted(), RectangleJob);
}

TEST_F(Survival, ReadOnlySettingsAreReportedAndTheDialogStillCloses) {
  PutFile(PrintersFile, "");
  MakeReadOnly(PrintersFile);
  const TStep told{L"Cannot write \"" + std::wstring(PrintersFile), Press(L"OK")};
  // The failed save is told twice: after Print/Cut, which leaves the dialog open and sends
  // nothing, and again after Escape, which still closes it.
  Run(PlotCode, {{L"Print/Cut", Press(L"Print/Cut")}, told, {L"Print/Cut", Escape}, told});
  EXPECT_EQ(TakePrinted(), "");

  SetFileAttributesW(PrintersFile, FILE_ATTRIBUTE_NORMAL);
  ExpectTheNextJobIsCut();
}

TEST_F(Survival, EstimateAndWeedingWorkWithoutTheFolderAndWithReadOnlySettings) {
  std::filesystem::remove_all("c:\\Vexo");
  Library.emplace(BUILT_LIBRARY);
  Complete(EstimateCode);
  Complete(WeedingCode);

  constexpr wchar_t TimeFile[] = L"c:\\Vexo\\ini\\AI\\Time\\Config.ini";
  PutFile(TimeFile, "");
  MakeReadOnly(TimeFile);
  MakeReadOnly(L"c:\\Vexo\\Vexo6\\ini\\TWeedingLinesFm\\config.ini");
  // Call is used here because Complete would close the result window that the next step needs.
  Call(EstimateCode);
  // The control after OK opens the settings. Confirming them brings a notice and then the write
  // error, after which the settings window is there again until Escape.
  Drive([] { WindowShowing(L"Common Time").After(L"OK").Click(); },
        {{L"UP koefficient", Press(L"OK")},
         {L"next function launch", Press(L"OK")},
         {L"Cannot write", Press(L"OK")},
         {L"UP koefficient", Escape}});
  Complete(WeedingCode);
  // One result comes from the run without the folder, the other from the run with read-only
  // settings.
  EXPECT_EQ(Host.Document().Added.size(), 2U);
}

TEST_F(Survival, APrinterThatHasGoneIsReported) {
  Run(PlotCode, {{L"Print/Cut",
                  [](TWindow dialog) {
                    // The printer is removed while the dialog is open, so the library meets its
                    // absence only when a button is pressed.
                    RegDeleteTreeW(HKEY_LOCAL_MACHINE, PrinterKey);
                    dialog.Click(L"Roll down");
                    dialog.Click(L"Print/Cut");
                  }},
                 {L"ERROR 1801", Press(L"OK")},
                 {L"WinAPI error \rWrong Plotter name", Press(L"OK")}});
  Run(PlotCode, {{L"[FILE]", Escape}});
}

TEST_F(Survival, APortThatRefusesTheJobIsReported) {
  // A directory under the port's name cannot be opened for writing as a file, which makes the port
  // refuse the job.
  CreateDirectoryW(PrinterPort, nullptr);
  Run(PlotCode, {{L"Print/Cut", Press(L"Print/Cut")}, {L"WinAPI error ", Press(L"OK")}});
  RemoveDirectoryW(PrinterPort);
  ExpectTheNextJobIsCut();
}

TEST_F(Survival, AHundredRoundsLeaveNoMoreBehindThanOne) {
  const auto round = [&] {
    for (const int command : {PlotCode, EstimateCode, WeedingCode, AboutCode}) Complete(command);
    return std::tuple(WindowCount(), GdiObjectCount(), Host.LiveReferences());
  };
  // Later rounds are compared with the first and not with zero, since the first may set up things
  // that stay.
  const auto first = round();
  // A count of zero would mean that GdiObjectCount finds nothing, and the comparison below would
  // prove nothing.
  ASSERT_GT(std::get<1>(first), 0);
  // These are 98 rounds, which the first and the last bring to a hundred.
  for (int i = 2; i < 100; ++i) round();
  EXPECT_EQ(round(), first);
}

TEST_F(Survival, TwentyThousandPathsFitBesideTheDrawing) {
  Select(standin::ItemsOf(Lettering(20000)));
  PutFile(PrintersFile, "[COMMON]\nSelected=1\n[FILE]\nKnifeOffset=0.25\n");
  PutFile(ProfilesFile, "[Long]\nCurveQualityCombo=1\nSortCombo=2\nChangeFirstPointCombo=1\n");

  Complete(WeedingCode);
  EXPECT_THAT(Host.Document().Added, Not(IsEmpty()));

  std::set<LRESULT> positions;
  Respond(
      [&] { Call(EstimateCode); },
      [&](TWindow window) {
        // Reads the bar each time the responder is called during the estimate. More than two
        // distinct positions show that it really moves.
        positions.insert(SendMessageW(window.OfClass(PROGRESS_CLASSW).Handle, PBM_GETPOS, 0, 0));
      });
  EXPECT_NO_THROW(WindowShowing(L"Common Time").Click(L"OK"));
  EXPECT_GT(positions.size(), 2U);

  Complete(PlotCode);
  // Asks for more than 2,000,000 bytes, or 100 for each of the 20000 paths.
  EXPECT_GT(std::filesystem::file_size(CutterFile), 20000U * 10 * 10);

  PROCESS_MEMORY_COUNTERS memory;
  ASSERT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory));
  // The shift turns bytes into whole megabytes. The peak is that of the whole process, tests and
  // host included.
  const int peakMb = memory.PeakWorkingSetSize >> 20;
  std::printf("Peak memory: %d MB\n", peakMb);
  EXPECT_LT(peakMb, 400);
}

}  // namespace
}  // namespace vexo
