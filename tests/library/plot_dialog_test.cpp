#include <windows.h>
#include <commctrl.h>

#include "base/text.h"
#include "library/library_test.h"
#include "platform/locale.h"

namespace vexo {
namespace {

using PlotDialog = TLibraryTest;

enum { MainTab, LayoutTab, ColorTab, PrepressTab, AdvancedTab };

// The sheet is 293 pixels wide in the preview, so a pixel is 1000 / 293 mm.
TWindow PreviewOf(TWindow dialog) { return dialog.After(L"Close", 2); }

void ClickGlyph(TWindow button) { button.Drag({5, 5}, {6, 6}); }

TStep Answer(const std::wstring& prompt, const std::wstring& text) {
  return {prompt, [text](TWindow dialog) {
            SetWindowTextW(dialog.OfClass(L"Edit").Handle, text.c_str());
            dialog.Click(L"OK");
          }};
}

TEST_F(PlotDialog, ItemsThatAreNotCurvesAreCountedAndNotCut) {
  Host.Document().Selection.push_back(standin::OtherItem({20, 30, 40, 50}));
  Run(PlotCode, {{L"Lost object not in curves: 1", Press(L"OK")},
                 {L"Print/Cut", [](TWindow) { PressKey(VK_RETURN); }}});
  EXPECT_EQ(TakePrinted(), RectangleJob);

  Select({standin::OtherItem({20, 30, 40, 50})});
  Run(PlotCode, {{L"Lost object not in curves: 1", Press(L"OK")}});
}

TEST_F(PlotDialog, SettingsSurviveReopeningInEveryUnit) {
  const struct {
    std::wstring Unit, Width, Band, Summary;
  } cases[] = {{L"mm", L"610", L"50", L"Sort 50; "},
               {L"M", L"0.750", L"0.075", L"Sort 75; "},
               {L"inch", L"24.00", L"4.00", L"Sort 102; "}};
  for (const auto& c : cases) {
    Run(PlotCode, {{L"Print/Cut",
                    [&](TWindow dialog) {
                      dialog.OpenTab(AdvancedTab);
                      dialog.After(L"Units").Choose(c.Unit);
                      dialog.OpenTab(PrepressTab);
                      dialog.After(L"Sorting").Choose(L"block");
                      dialog.After(L"Sorting", 2).Enter(c.Band);
                      dialog.OpenTab(MainTab);
                      dialog.Click(L"Options");
                      dialog.Click(L"Print/Cut");
                    }},
                   {L"Offset, mm", [&](TWindow options) {
                      options.After(L"Width").Enter(c.Width);
                      options.Click(L"OK");
                    }}});
    Run(PlotCode, {{L"Print/Cut",
                    [&](TWindow dialog) {
                      EXPECT_EQ(dialog.After(L"Note").Text(), c.Summary);
                      dialog.Click(L"Options");
                      dialog.OpenTab(PrepressTab);
                      EXPECT_EQ(dialog.After(L"Sorting", 2).Text(), c.Band);
                      Escape(dialog);
                    }},
                   {L"Offset, mm", [&](TWindow options) {
                      EXPECT_EQ(options.After(L"Width").Text(), c.Width);
                      options.Click(L"Cancel");
                    }}});
  }
}

TEST_F(PlotDialog, ProfilesAreAddedChosenPerPrinterAndDeletedDownToTheLast) {
  PutFile(ProfilesFile, "[Thin]\nCloseCurve=1\nCloseCurveVal=0.567\n[Thick]\nDrawDots=1\n");
  PutFile(PrintersFile, "[COMMON]\nSelected=9\n[Cutter]\nProfileName=Thin\n");
  Run(PlotCode, {{L"Print/Cut",
                  [](TWindow dialog) {
                    const TWindow profiles = dialog.After(L"Preset");
                    EXPECT_EQ(dialog.After(L"Note").Text(), L"Close 0.56; ");
                    ClickGlyph(dialog.After(L"Preset", 2));
                    EXPECT_EQ(profiles.Text(), L"Copy");
                    for (const wchar_t* left : {L"Thin", L"Thick", L"Thick"}) {
                      ClickGlyph(dialog.After(L"Preset", 3));
                      EXPECT_EQ(profiles.Text(), left);
                    }
                    Escape(dialog);
                  }},
                 Answer(L"Enter profile name", L"Copy")});
  EXPECT_THAT(ReadWholeFile(ProfilesFile), Not(HasSubstr("Thin")));
}

TEST_F(PlotDialog, NeitherAUnitNorTabbingResizesTheJob) {
  Host.Document().Selection.push_back(standin::OtherItem({0, 0, 300.4, 300.4}));
  Run(PlotCode, {{L"Lost object", Press(L"OK")}, {L"Print/Cut", [](TWindow dialog) {
                                                    dialog.OpenTab(AdvancedTab);
                                                    dialog.After(L"Units").Choose(L"inch");
                                                    dialog.OpenTab(LayoutTab);
                                                    dialog.After(L"y:").Enter(L"0\t\t\t");
                                                    dialog.Click(L"Print/Cut");
                                                  }}});
  EXPECT_EQ(TakePrinted(), RectangleJob);
}

TEST_F(PlotDialog, TheJobIsAlignedDraggedAndFollowedByTheKnife) {
  Run(PlotCode, {{L"Print/Cut", [](TWindow dialog) {
                    dialog.OpenTab(LayoutTab);
                    dialog.After(L"Align").Choose(L"Center");
                    EXPECT_EQ(dialog.After(L"x:").Text(), L"450");
                    EXPECT_EQ(dialog.After(L"y:").Text(), L"475");

                    PreviewOf(dialog).Drag({150, 150}, {179, 121});  // 99 mm right and up
                    EXPECT_EQ(dialog.After(L"x:").Text(), L"351");   // counted from the right
                    EXPECT_EQ(dialog.After(L"y:").Text(), L"574");
                    EXPECT_EQ(dialog.After(L"Align").Text(), L"no");

                    const auto black = [](COLORREF color) { return color == 0; };
                    const int outline = PreviewOf(dialog).CountPixels(black);
                    dialog.Click(L"Knife way");
                    EXPECT_NEAR(PreviewOf(dialog).CountPixels(black) - outline, 574 * 0.293, 3);

                    dialog.Click(L"Preview");
                    EXPECT_EQ(dialog.ClientSize().cx, 550);
                    Escape(dialog);
                  }}});
  EXPECT_THAT(ReadWholeFile(PrintersFile), HasSubstr("ShowPreview=0"));
}

TEST_F(PlotDialog, AColourThatIsSwitchedOffIsNotCut) {
  Host.Document().Selection.push_back(
      standin::RectangleItem({200, 20, 300, 70}, standin::TRgb{255, 0, 0}));
  Run(PlotCode, {{L"Print/Cut", [](TWindow dialog) {
                    dialog.OpenTab(ColorTab);
                    const TWindow list = dialog.OfClass(WC_LISTVIEWW);
                    EXPECT_FALSE(list.Enabled());
                    ListView_SetCheckState(list.Handle, 2, FALSE);
                    EXPECT_FALSE(ListView_GetCheckState(list.Handle, 0));
                    dialog.OpenTab(LayoutTab);
                    EXPECT_EQ(dialog.After(L"Size", 2).Text(), L"100");
                    dialog.Click(L"Print/Cut");
                  }}});
  EXPECT_EQ(TakePrinted(), RectangleJob);
}

TEST_F(PlotDialog, DirectMovesAndTheScaledTraceReachThePrinter) {
  PutFile(ProfilesFile, "[Checked]\nCheckMedia=1\n");
  Run(PlotCode, {{L"Print/Cut",
                  [](TWindow dialog) {
                    Type(L"r");
                    EXPECT_EQ(TakePrinted(), "IN;;PU2000 0;");
                    dialog.Click(L"Go to origin");
                    EXPECT_EQ(TakePrinted(), "IN;;PU0 0;");
                    dialog.OpenTab(LayoutTab);
                    dialog.After(L"Scale", 2).Enter(L"200");
                    dialog.Click(L"Print/Cut");
                  }},
                 {L"Continue?", Press(L"No")}});
  EXPECT_EQ(TakePrinted(), "IN;;PU0 0;PU0 8000;PU2000 8000;PU2000 0;PU0 0;");
}

TEST_F(PlotDialog, InputDuringARunChangesNothing) {
  Run(PlotCode, {{L"Print/Cut",
                  [](TWindow dialog) {
                    dialog.Click(L"Close after cutting");
                    // These wait in the queue until the run lets messages through.
                    PostMessageW(dialog.Handle, WM_KEYDOWN, 'R', 0);
                    PostMessageW(dialog.After(L"Name").Handle, WM_KEYDOWN, VK_END, 0);
                    dialog.Click(L"Print/Cut");
                    EXPECT_EQ(dialog.After(L"Name").Text(), L"FILE");
                    EXPECT_EQ(TakePrinted(), RectangleJob);
                  }},
                 {L"Print/Cut", Escape}});
  EXPECT_EQ(ReadWholeFile(CutterFile), RectangleJob);
}

TEST_F(PlotDialog, PrintCutDuringAKnifeWayNeitherCutsNorCloses) {
  Run(PlotCode, {{L"Print/Cut",
                  [](TWindow dialog) {
                    PostMessageW(dialog.Control(L"Print/Cut").Handle, BM_CLICK, 0, 0);
                    dialog.Click(L"Knife way");
                  }},
                 {L"Print/Cut", Escape}});
  EXPECT_EQ(TakePrinted(), "");
}

TEST_F(PlotDialog, ACopyReplacesItsTargetOnlyWhenItSucceeds) {
  PutFile(PrintersFile, "[COMMON]\nSelected=1\n");
  PutFile(L"c:\\jobs\\old.plt", "old");
  PutFile(L"c:\\jobs\\kept.plt", "kept");
  MakeReadOnly(L"c:\\jobs\\kept.plt");
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"c:\\jobs\\old.plt", L""},
      {L"C:\\VEXO\\temp\\..\\temp\\temp.plt", L""},
      {L"nowhere.plt", L""},
      {L"c:\\none\\a.plt", L"No Such Directory!"},
      {L"c:\\jobs\\", L"Wrong FileName!"},
      {L"c:\\jobs\\kept.plt", L"Error copying file"}};
  for (const auto& [target, message] : cases) {
    std::vector<TStep> steps{{L"Print/Cut", Press(L"Print/Cut")}, Answer(L"[path]", target)};
    if (!message.empty()) steps.push_back({message, Press(L"OK")});
    Run(PlotCode, steps);
    EXPECT_EQ(ReadWholeFile(CutterFile), RectangleJob);
  }
  EXPECT_EQ(ReadWholeFile(L"c:\\jobs\\old.plt"), RectangleJob);
  EXPECT_EQ(ReadWholeFile(L"c:\\jobs\\kept.plt"), "kept");
  EXPECT_EQ(TakePrinted(), "");
}

TEST_F(PlotDialog, JobsAreLoggedUnderOneHeader) {
  PutFile(L"c:\\Vexo\\ini\\AI\\Plot\\confR4.ini", "[Logs]\nWriteLOGS=1\n");
  Host.Document().FullName = L"C:\\a;b.ai";
  for (int job = 0; job < 2; ++job) Run(PlotCode, {{L"Print/Cut", Press(L"Print/Cut")}});

  const std::wstring month = std::to_wstring(Now().wYear) + L'_' + PadIntToStr(Now().wMonth, 2);
  const std::string log = ReadWholeFile(L"c:\\Vexo\\logs\\" + month + L"_[Cutter].csv");
  EXPECT_THAT(log, StartsWith("Date and Time; File name; Length (mm);Area(m2);\r\n"));
  EXPECT_THAT(log, EndsWith(";C:\\a:b.ai;300;0.005;\r\n"));
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3);
}

TEST_F(PlotDialog, AJobLargerThanItsSelectionIsRefused) {
  Host.Document().Selection[0].Box.Right -= 6;
  Run(PlotCode,
      {{L"Print/Cut", Press(L"Print/Cut")}, {L"Objects shifted!\rUnable to output", Press(L"OK")}});
  EXPECT_FALSE(FileExists(CutterFile));
}

}  // namespace
}  // namespace vexo
