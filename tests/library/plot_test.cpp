/*
 * Drives the plot dialog by its visible captions and checks the bytes that come out. Run pairs the
 * text expected in each window with the action to take there. Results are read from the printer
 * port, the cutter file, or the command line handed to a companion program.
 */
#include "library/library_test.h"

namespace vexo {
namespace {

using Plot = TLibraryTest;

TEST_F(Plot, PrintCutDeliversTheJobToThePrinterPort) {
  Run(PlotCode, {{L"Print/Cut", Press(L"Print/Cut")}});
  EXPECT_EQ(TakePrinted(), RectangleJob);
  EXPECT_EQ(ReadWholeFile(CutterFile), RectangleJob);
}

TEST_F(Plot, OptionsAndLayoutShapeTheBytes) {
  Run(PlotCode, {{L"Print/Cut",
                  [](TWindow dialog) {
                    dialog.Click(L"Options");
                    dialog.OpenTab(1);
                    dialog.After(L"x:").Enter(L"10");
                    dialog.Click(L"lock");
                    dialog.After(L"Scale", 2).Enter(L"50");
                    dialog.OpenTab(3);
                    dialog.Click(L"Mirror");
                    dialog.Click(L"Print/Cut");
                  }},
                 {L"Offset, mm", Press(L"OK")}});
  // The job starts at 404 instead of 4 because the 10 entered for x adds 400, at 40 units to the
  // millimetre.
  EXPECT_EQ(TakePrinted(),
            "IN;;\r\n;PU2404,4;\r\nPD404,4\r\n,404,1004\r\n,2404,1004\r\n,2404,4\r\n"
            ";PU0,0;\r\n;PU;\r\n");
}

TEST_F(Plot, TheCompanionProgramIsStartedOrItsAbsenceReported) {
  PutFile(PrintersFile, "[Cutter]\nUseZURN=1\n");
  const TStep missing{L"ERROR c:\\Vexo\\Zurn.exe", Press(L"OK")};
  Run(PlotCode,
      {{L"Print/Cut", Press(L"Roll down")}, missing, {L"Print/Cut", Press(L"Print/Cut")}, missing});

  CopyFileW(BUILT_COMPANION, L"c:\\Vexo\\Zurn.exe", TRUE);
  Run(PlotCode, {{L"Print/Cut", Press(L"Print/Cut")}});
  while (!FileExists(L"c:\\Vexo\\started.txt")) Settle(50);
  // The companion gets the job as a quoted file path, so nothing may reach the printer port.
  EXPECT_EQ(ReadWholeFile(L"c:\\Vexo\\started.txt"),
            "c:\\Vexo\\Zurn.exe \"c:\\Vexo\\temp\\temp.plt\"");
  EXPECT_EQ(TakePrinted(), "");
}

}  // namespace
}  // namespace vexo
