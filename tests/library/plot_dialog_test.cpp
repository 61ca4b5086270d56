/*
 * Works the plot dialog as a user would, and judges it by what reaches the printer's port, the
 * cutter file and the settings files. Run gets a list of steps, each naming a text to know a
 * window by and what to do there. TakePrinted empties the port, so a check sees what was sent
 * since the one before. Unless a test selects something else, the job is the fixture's rectangle
 * of 100 x 50 mm, which becomes 4000 x 2000 steps, plus 4 steps of margin.
 */
#include <windows.h>
#include <commctrl.h>

#include "base/text.h"
#include "library/library_test.h"
#include "library/plot_dialog.h"
#include "platform/locale.h"

namespace vexo {
namespace {

using PlotDialog = TLibraryTest;

// Presses and releases the mouse one pixel apart, well inside the button.
void ClickGlyph(TWindow button) { button.Drag({5, 5}, {6, 6}); }

TStep Answer(const std::wstring& prompt, const std::wstring& text) {
  // The text is captured by value, because the step runs after this function has returned.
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

  // With nothing left to cut, the message is all that appears and the dialog does not open.
  Select({standin::OtherItem({20, 30, 40, 50})});
  Run(PlotCode, {{L"Lost object not in curves: 1", Press(L"OK")}});
}

TEST_F(PlotDialog, SettingsSurviveReopeningInEveryUnit) {
  const struct {
    std::wstring Unit, Width, Band, Summary;
  } cases[] = {{L"mm", L"610", L"50", L"Sort 50; "},
               {L"M", L"0.750", L"0.075", L"Sort 75; "},
               {L"inch", L"24.00", L"4.00", L"Sort 102; "}};
  // The first run sets the values and cuts, which stores them; the second reads them back and
  // leaves without cutting. The note gives the band in whole millimetres whatever the unit: 0.075
  // M is 75, and 4.00 inches are 101.6, shown as 102.
  for (const auto& c : cases) {
    Run(PlotCode, {{L"Print/Cut",
                    [&](TWindow dialog) {
                      // The unit comes first, since what is typed afterwards is read in it.
                      ChooseUnit(dialog, c.Unit);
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
  // There is no printer with the number 9, and the dialog is expected to fall back on the cutter
  // and its own profile.
  PutFile(PrintersFile, "[COMMON]\nSelected=9\n[Cutter]\nProfileName=Thin\n");
  Run(PlotCode, {{L"Print/Cut",
                  [](TWindow dialog) {
                    const TWindow profiles = dialog.After(L"Preset");
                    // The note cuts 0.567 off after two decimals and does not round it.
                    EXPECT_EQ(dialog.After(L"Note").Text(), L"Close 0.56; ");
                    ClickGlyph(dialog.After(L"Preset", 2));
                    EXPECT_EQ(profiles.Text(), L"Copy");
                    // Each click deletes the profile shown: Copy gives way to Thin, and Thin to
                    // Thick. The third click changes nothing, as the last profile has to stay.
                    for (const wchar_t* left : {L"Thin", L"Thick", L"Thick"}) {
                      ClickGlyph(dialog.After(L"Preset", 3));
                      EXPECT_EQ(profiles.Text(), left);
                    }
                    Escape(dialog);
                  }},
                 Answer(L"Enter profile name", L"Copy")});
  // The deletion is kept although the dialog was left with Escape.
  EXPECT_THAT(ReadWholeFile(ProfilesFile), Not(HasSubstr("Thin")));
}

TEST_F(PlotDialog, AProfileThatIsPointedAtAndShownIsCutAndKept) {
  PutFile(ProfilesFile, "[Heat]\nMirror=1\n[Plain]\nMirror=0\n");
  Run(PlotCode, {{L"Print/Cut", [](TWindow dialog) {
                    dialog.After(L"Preset").PointAt(L"Heat");
                    // With the list open, Enter has to take the item pointed at and not start the
                    // cut.
                    PressKey(VK_RETURN);
                    EXPECT_EQ(dialog.After(L"Preset").Text(), L"Heat");
                    dialog.Click(L"Print/Cut");
                  }}});
  // Mirrored, the job starts at 4 and goes to 4004 across the media; the plain one goes from 4004
  // to 4.
  EXPECT_THAT(TakePrinted(), StartsWith("IN;;\r\nPU4 4;\r\nPD4 4004;"));
  EXPECT_EQ(GetPrivateProfileIntW(L"Heat", L"Mirror", 0, ProfilesFile), 1U);
}

TEST_F(PlotDialog, APictureCountsNeitherInTheSizeFieldsNorInTheTrace) {
  PutFile(PrintersFile, "[COMMON]\nShowPreview=0\n");
  PutFile(ProfilesFile, "[Checked]\nCheckMedia=1\n");
  // Together with this picture the selection would measure 300 x 300 mm.
  Host.Document().Selection.push_back(standin::OtherItem({0, 0, 300, 300}));
  const auto resize = [](TWindow dialog) {
    dialog.OpenTab(LayoutTab);
    EXPECT_EQ(dialog.After(L"Size", 2).Text(), L"100");
    EXPECT_EQ(dialog.After(L"Size", 4).Text(), L"50");
    // The sides are not locked together at first, so the height stays at 50.
    dialog.After(L"Size", 2).Enter(L"150");
    dialog.Click(L"Print/Cut");
  };
  const auto confirm = [](TWindow question) {
    // The trace goes round 150 x 50 mm without the margin, whereas the cut that follows reaches
    // 6004 and 2004. Taking it here leaves just the cut for the last check.
    EXPECT_EQ(TakePrinted(), "IN;;PU0 0;PU0 6000;PU2000 6000;PU2000 0;PU0 0;");
    question.Click(L"Yes");
  };
  Run(PlotCode, {{L"Lost object", Press(L"OK")}, {L"Print/Cut", resize}, {L"Continue?", confirm}});
  EXPECT_THAT(TakePrinted(), HasSubstr("PD2004 6004;"));
}

TEST_F(PlotDialog, ASizeStopsWhereItsScaleDoes) {
  Run(PlotCode, {{L"Print/Cut", [](TWindow dialog) {
                    dialog.OpenTab(LayoutTab);
                    dialog.Click(L"lock");
                    const TWindow width = dialog.After(L"Size", 2);
                    const TWindow height = dialog.After(L"Size", 4);
                    // The scale stops at 200 %, and the locked height follows it to 100, while the
                    // width keeps its typed 300 until the field is left.
                    width.Enter(L"300");
                    EXPECT_EQ(width.Text() + L'x' + height.Text(), L"300x100");
                    // A height of 1 would be 2 %, but the scale stops at 10 %: the width becomes
                    // 10 at once, and the height becomes 5 when it is left.
                    Type(L"\t1");
                    EXPECT_EQ(width.Text() + L'x' + height.Text(), L"10x1");
                    Type(L"\t");
                    EXPECT_EQ(height.Text(), L"5");
                    width.Enter(L"300\t");
                    EXPECT_EQ(width.Text(), L"200");
                    Escape(dialog);
                  }}});
}

TEST_F(PlotDialog, NeitherAUnitNorTabbingResizesTheJob) {
  Select({standin::RectangleItem({0, 0, 3000, 50})});
  Run(PlotCode, {{L"Print/Cut", [](TWindow dialog) {
                    ChooseUnit(dialog, L"inch");
                    dialog.OpenTab(LayoutTab);
                    dialog.After(L"Size", 2).Enter(L"40\t0.5");  // 1016 mm are 33.867 %
                    ChooseUnit(dialog, L"mm");
                    dialog.OpenTab(LayoutTab);
                    // In whole millimetres the height shows as 13, not 12.7. Tabbing through the
                    // fields must not take that over: the job has to reach 12.7 x 40 + 4 = 512
                    // steps, and not 524.
                    dialog.After(L"y:").Enter(L"0\t\t\t\t\t");
                    dialog.Click(L"Print/Cut");
                  }}});
  EXPECT_THAT(TakePrinted(), HasSubstr("PD512 40644;"));
}

TEST_F(PlotDialog, ALengthInMetresLosesNoMillimetre) {
  Run(PlotCode, {{L"Print/Cut", [](TWindow dialog) {
                    ChooseUnit(dialog, L"M");
                    dialog.OpenTab(MainTab);
                    const std::pair<const wchar_t*, const char*> moves[] = {
                        {L"0.700\t", "IN;;PU28000 0;"}, {L"0.0127", "IN;;PU480 0;"}};
                    for (const auto& [typed, sent] : moves) {
                      dialog.OfClass(L"Edit").Enter(typed);
                      PressKey(VK_F3);
                      EXPECT_EQ(TakePrinted(), sent);
                    }
                    dialog.OpenTab(LayoutTab);
                    dialog.After(L"y:").Enter(L"0.700\t");
                    // Giving up the alignment must leave the typed position as it is.
                    dialog.After(L"Align").Choose(L"no");
                    EXPECT_EQ(dialog.After(L"y:").Text(), L"0.700");
                    dialog.Click(L"Print/Cut");
                  }}});
  EXPECT_THAT(TakePrinted(), HasSubstr("PD28004 4;"));
}

TEST_F(PlotDialog, ACropMarkJobIsShownPlacedAndTracedUnrotated) {
  // The printer's settings ask for rotated axes and for U as the pen-up command; crop marks have
  // to overrule the first and leave the second.
  PutFile(PrintersFile, "[Cutter]\nRotateAxis=1\nHPGLPU=U\n");
  PutFile(ProfilesFile, "[Checked]\nCheckMedia=1\n");
  const auto place = [](TWindow dialog) {
    const TWindow preview = PreviewOf(dialog);
    EXPECT_EQ(preview.PixelAt({290, 291}), 0U);  // the job's top edge, in the right corner
    dialog.OpenTab(PrepressTab);
    dialog.After(L"Cropmarks").Choose(L"Roland GX");
    // With crop marks the origin is on the left, so the job's top edge moves to that side.
    EXPECT_EQ(preview.PixelAt({28, 291}), 0U);

    dialog.OpenTab(LayoutTab);
    dialog.After(L"Align").Choose(L"Right bottom");
    // 1000 mm of sheet less 100 mm of job.
    EXPECT_EQ(dialog.After(L"x:").Text(), L"900");
    dialog.Click(L"Knife way");
    EXPECT_EQ(preview.PixelAt({150, 306}), 0U);  // from the left, along the bottom edge
    preview.Drag({179, 150}, {150, 150});        // 99 mm to the left
    dialog.Click(L"Print/Cut");
  };
  const auto confirm = [](TWindow question) {
    // The job now starts 801 mm from the left and ends at 901 mm, which is 36040 steps. The trace
    // reaches from the origin to that far corner, with the unrotated x first.
    EXPECT_EQ(TakePrinted(), "IN;;U0 0;U36040 0;U36040 2000;U0 2000;U0 0;");
    question.Click(L"Yes");
  };
  Run(PlotCode, {{L"Print/Cut", place}, {L"Continue?", confirm}});
  EXPECT_THAT(TakePrinted(), HasSubstr("PD36044,2004;"));
  // The rotation was set aside for this job and must still be in the file.
  EXPECT_EQ(GetPrivateProfileIntW(L"Cutter", L"RotateAxis", 0, PrintersFile), 1U);
}

TEST_F(PlotDialog, OnlyFourKeysMoveTheCutter) {
  std::vector<std::pair<int, std::string>> moves;
  Run(PlotCode, {{L"Print/Cut", [&](TWindow dialog) {
                    // A check box has the focus, so that letters are not typed into a field.
                    SetFocus(dialog.Control(L"Close after cutting").Handle);
                    // Starting at '0' leaves out Tab, Enter, Escape and Space, which have a
                    // meaning of their own in a dialog.
                    for (int key = '0'; key <= 0xFF; ++key) {
                      SendMessageW(GetFocus(), WM_KEYDOWN, key, 0);
                      if (FileExists(PrinterPort)) moves.emplace_back(key, TakePrinted());
                    }
                    Escape(dialog);
                  }}});
  const std::string feed = "IN;;PU2000 0;";
  const std::string back = "IN;;PU0 0;";
  // In the order of their key codes. The feed is 50 mm, or 2000 steps.
  EXPECT_EQ(moves, (decltype(moves){{'R', feed}, {'Z', back}, {VK_F3, feed}, {VK_F11, back}}));
}

TEST_F(PlotDialog, TheJobIsAlignedDraggedAndFollowedByTheKnife) {
  Run(PlotCode, {{L"Print/Cut", [](TWindow dialog) {
                    dialog.OpenTab(LayoutTab);
                    dialog.After(L"Align").Choose(L"Center");
                    // (1000 - 100) / 2 across and (1000 - 50) / 2 along.
                    EXPECT_EQ(dialog.After(L"x:").Text(), L"450");
                    EXPECT_EQ(dialog.After(L"y:").Text(), L"475");

                    // 29 pixels of 1000 / 293 mm each are 99 mm. The job is no longer centred, so
                    // the alignment has to change to "no".
                    PreviewOf(dialog).Drag({150, 150}, {179, 121});  // 99 mm right and up
                    EXPECT_EQ(dialog.After(L"x:").Text(), L"351");   // counted from the right
                    EXPECT_EQ(dialog.After(L"y:").Text(), L"574");
                    EXPECT_EQ(dialog.After(L"Align").Text(), L"no");

                    const auto black = [](COLORREF color) { return color == 0; };
                    const int outline = PreviewOf(dialog).CountPixels(black);
                    dialog.Click(L"Knife way");
                    // The way to the job is longer along the media than across it, so its line has
                    // about one pixel in each row: 574 mm at 0.293 pixels to the millimetre, or
                    // 168.
                    EXPECT_NEAR(PreviewOf(dialog).CountPixels(black) - outline, 574 * 0.293, 3);

                    dialog.Click(L"Preview");
                    // Hiding the preview narrows the dialog, and the choice is saved even when it
                    // is left with Escape.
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
                    // The list is disabled for the user, but still takes the messages by which the
                    // test sets a tick.
                    EXPECT_FALSE(list.Enabled());
                    // Row 2 is the red of the second rectangle; without it row 0 may not be ticked
                    // either.
                    ListView_SetCheckState(list.Handle, 2, FALSE);
                    EXPECT_FALSE(ListView_GetCheckState(list.Handle, 0));
                    dialog.OpenTab(LayoutTab);
                    // The size counts just the colours that are cut; both rectangles together
                    // would be 290 wide.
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
                    // The letter moves the media by the default 50 mm, in lower case too.
                    EXPECT_EQ(TakePrinted(), "IN;;PU2000 0;");
                    dialog.Click(L"Go to origin");
                    EXPECT_EQ(TakePrinted(), "IN;;PU0 0;");
                    dialog.OpenTab(LayoutTab);
                    // The scale across doubles the width to 8000 steps and leaves the height
                    // alone.
                    dialog.After(L"Scale", 2).Enter(L"200");
                    dialog.Click(L"Print/Cut");
                  }},
                 {L"Continue?", Press(L"No")}});
  // After No the trace is all that was sent, and no cut follows it.
  EXPECT_EQ(TakePrinted(), "IN;;PU0 0;PU0 8000;PU2000 8000;PU2000 0;PU0 0;");
}

TEST_F(PlotDialog, InputDuringARunChangesNothing) {
  Run(PlotCode, {{L"Print/Cut",
                  [](TWindow dialog) {
                    // Clears the tick, so that the dialog is still there to be looked at after the
                    // run.
                    dialog.Click(L"Close after cutting");
                    // These wait in the queue until the run lets messages through.
                    PostMessageW(dialog.Handle, WM_KEYDOWN, 'R', 0);
                    PostMessageW(dialog.After(L"Name").Handle, WM_KEYDOWN, VK_END, 0);
                    dialog.Click(L"Print/Cut");
                    // The End key did move the list on to FILE, but the job went to the printer
                    // chosen at its start, and the R sent no move in between.
                    EXPECT_EQ(dialog.After(L"Name").Text(), L"FILE");
                    EXPECT_EQ(TakePrinted(), RectangleJob);
                  }},
                 {L"Print/Cut", Escape}});
  EXPECT_EQ(ReadWholeFile(CutterFile), RectangleJob);
}

TEST_F(PlotDialog, PrintCutDuringAKnifeWayNeitherCutsNorCloses) {
  Run(PlotCode, {{L"Print/Cut",
                  [](TWindow dialog) {
                    // Posted beforehand, so that it arrives while the knife's way is being shown.
                    // The second step then needs a dialog that is still open.
                    PostMessageW(dialog.Control(L"Print/Cut").Handle, BM_CLICK, 0, 0);
                    dialog.Click(L"Knife way");
                  }},
                 {L"Print/Cut", Escape}});
  EXPECT_EQ(TakePrinted(), "");
}

TEST_F(PlotDialog, ACopyReplacesItsTargetOnlyWhenItSucceeds) {
  // Entry 1 writes to a file, which makes the dialog ask for a path.
  PutFile(PrintersFile, "[COMMON]\nSelected=1\n");
  PutFile(L"c:\\jobs\\old.plt", "old");
  PutFile(L"c:\\jobs\\kept.plt", "kept");
  MakeReadOnly(L"c:\\jobs\\kept.plt");
  // The second target is the cutter file itself in another spelling, and copying it onto itself
  // must not harm it. A name without a folder is accepted; the last three fail, each with its own
  // message.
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
  PutFile(PlotConfigFile, "[Logs]\nWriteLOGS=1\n");
  Host.Document().FullName = L"C:\\a;b.ai";
  for (int job = 0; job < 2; ++job) Run(PlotCode, {{L"Print/Cut", Press(L"Print/Cut")}});

  const std::wstring month = std::to_wstring(Now().wYear) + L'_' + PadIntToStr(Now().wMonth, 2);
  const std::string log = ReadWholeFile(L"c:\\Vexo\\logs\\" + month + L"_[Cutter].csv");
  EXPECT_THAT(log, StartsWith("Date and Time; File name; Length (mm);Area(m2);\r\n"));
  // The semicolon in the name becomes a colon, as semicolons part the columns. The outline is 2 x
  // (100 + 50) = 300 mm long, and its area is 0.1 x 0.05 = 0.005 m2.
  EXPECT_THAT(log, EndsWith(";C:\\a:b.ai;300;0.005;\r\n"));
  // One header and two jobs.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3);
}

TEST_F(PlotDialog, AJobLargerThanItsSelectionIsRefused) {
  // The item now claims a width of 94 mm, while its outline is still 100 mm wide.
  Host.Document().Selection[0].Box.Right -= 6;
  Run(PlotCode,
      {{L"Print/Cut", Press(L"Print/Cut")}, {L"Objects shifted!\rUnable to output", Press(L"OK")}});
  EXPECT_FALSE(FileExists(CutterFile));
}

}  // namespace
}  // namespace vexo
