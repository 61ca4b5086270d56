/*
 * Checks the path of plot settings between settings files, the parameter structure and the options
 * dialog. The first test goes from file to LoadParameters; the preset test goes the long way, from
 * a preset file through the dialog's list and a saved section back to LoadParameters. The last two
 * stay in the dialog and check what its number fields show.
 */
#include "plot/settings.h"

#include "plot/options_form.h"
#include "support/windows_test.h"
#include "ui/control_settings.h"

namespace vexo {
namespace {

TEST(PlotSettings, StoredFractionsAreRoundedAndRubbishGivesTheDefault) {
  UseDecimalComma();
  PutFile(PlotSettingsFile,
          "[A]\nMediaWidth=609,6\nMediaHeight=1E99\nKnifeOffset=0,25\nScaleFactorX=1.5\n"
          "HPGLIN=\nHPGLEND=\xA7;\nRotateAxis=0\n");
  PutFile(PlotProfilesFile, "[B]\nSortBlockHeight=101,6\nRollDownVal=0x10\nCurveQualityCombo=7\n");
  const TParameters parameters = LoadParameters(L"A", L"B");
  EXPECT_EQ(parameters.MediaWidth, 610);
  // With the comma as decimal separator, 609,6 rounds to 610, but the point in 1.5 makes that
  // value unreadable, so the scale becomes 100. 1E99 likewise ends as 1000.
  EXPECT_EQ(parameters.MediaHeight, 1000);
  EXPECT_EQ(parameters.KnifeOffset, 0.25);
  EXPECT_EQ(parameters.ScaleFactorX, 100);
  EXPECT_EQ(parameters.HPGL.IN_, "");
  EXPECT_EQ(parameters.HPGL.END_, "\xA7;");
  EXPECT_FALSE(parameters.RotateAxis);
  EXPECT_EQ(parameters.SortBlockHeight, 102);
  EXPECT_EQ(parameters.RollDownValue, 16);
  EXPECT_EQ(parameters.CurveQualityCombo, TCurveQuality::Draft);
}

TEST(PlotOptions, APresetReachesTheParametersThroughTheDialog) {
  PutFile(PlotManufacturersFile,
          "[Other]\n[Maker]\nIN=;:H\nPU=U\nPD=D\nEND=@\nTERM=\nSCALE=101.5\nWriteEnd=1\n");
  TPlotAdvFm form;
  form.Show();
  const TWindow options(form.Handle());
  options.OpenTab(2);
  options.OfClass(L"ListBox").Choose(L"Maker");
  SaveLoadFormSettings(form, PlotSettingsFile, L"A", TSettingsAction::SettingsSave);

  const TParameters parameters = LoadParameters(L"A", L"");
  const THPGL& hpgl = parameters.HPGL;
  EXPECT_THAT((std::vector{hpgl.IN_, hpgl.PU, hpgl.PD, hpgl.END_, hpgl.DEV, hpgl.TERM}),
              ElementsAre(";:H", "U", "D", "@", " ", " "));
  EXPECT_EQ(parameters.ScaleFactorY, 101.5);
  EXPECT_TRUE(parameters.RotateAxis);
  EXPECT_TRUE(parameters.WriteEndOnRollDown);
  EXPECT_FALSE(parameters.OneComandPerCurve);
}

TEST(PlotOptions, LockedScalesFollowEachOtherWithoutDisturbingTheTyping) {
  TPlotAdvFm form;
  form.Show();
  const TWindow options(form.Handle());
  options.Click(L"Lock");
  options.After(L"DY").Enter(L"102.5");
  // The edited field keeps its text as typed; the linked one is rewritten with two decimals.
  EXPECT_EQ(options.After(L"DY").Text(), L"102.5");
  EXPECT_EQ(options.After(L"DX").Text(), L"102.50");
}

TEST(PlotOptions, TheFieldsStopWhereTheJobDoes) {
  TPlotAdvFm form;
  form.Show();
  const std::wstring cases[][3] = {
      {L"Offset, mm", L"1.5", L"1.00"}, {L"Offset, mm", L"-1", L"0.00"}, {L"DX", L"250", L"200.00"},
      {L"DX", L"20", L"50.00"},         {L"DY", L"250", L"200.00"},      {L"DY", L"20", L"50.00"}};
  for (const auto& [label, typed, shown] : cases) {
    const TWindow field = TWindow(form.Handle()).After(label);
    // The tab leaves the field. Out-of-range numbers then show the nearest limit: 0 to 1 for the
    // offset, 50 to 200 for the scales.
    field.Enter(typed + L'\t');
    EXPECT_EQ(field.Text(), shown) << label;
  }
}

}  // namespace
}  // namespace vexo
