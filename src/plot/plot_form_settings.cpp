// The plot dialog's printers, profiles and units, and what it remembers of them.
#include <algorithm>

#include "base/scoped_value.h"
#include "platform/locale.h"
#include "platform/spooler.h"
#include "plot/options_form.h"
#include "plot/plot_form.h"
#include "plot/settings.h"
#include "ui/control_settings.h"
#include "ui/dialogs.h"
#include "ui/localisation.h"

namespace vexo {
namespace {

using enum TSettingsAction;

// Lists the settings that are in force, each with its value if it has one. Sorting in plain bands
// of 100 with the media check on gives texts[14], a space, 100 and a semicolon, then texts[17] and
// a semicolon. The texts are addressed by fixed index, so their order in the catalogue must not
// change.
std::wstring ProfileSummary(const TMessageCatalogue& messages, const TParameters& profile) {
  const std::vector<std::wstring>& texts = messages.MsgProgress[1];
  const auto number = [](double value) { return L' ' + FloatToStr(CutToTwoDecimals(value)); };
  std::wstring summary;
  const auto add = [&](bool applies, const std::wstring& text) {
    if (applies) summary += text + L"; ";
  };
  add(profile.ChangeFirstPointCombo == TFirstPointRule::ByAngle, texts[12]);
  add(profile.ChangeFirstPointCombo == TFirstPointRule::ByDistance, texts[13]);
  add(profile.SortCombo == TSortMode::Bands, texts[14] + number(profile.SortBlockHeight));
  add(profile.SortCombo == TSortMode::OptimisedBands, texts[15] + number(profile.SortBlockHeight));
  add(profile.CheckMedia, texts[17]);
  add(profile.DrawDots, texts[18]);
  add(profile.RollDown, texts[19] + number(profile.RollDownValue));
  if (profile.MarkPlot) summary += texts[20];
  add(profile.CloseCurve, texts[21] + number(profile.CloseCurveVal));
  return summary;
}

}  // namespace

void TMarloFm4::SetupPlotForm() {
  std::vector<std::wstring> printers = InstalledPrinters();
  // Added after the installed printers, so there is at least one entry even on a machine without
  // any.
  printers.emplace_back(L"FILE");
  PrinterName.SetItems(printers);

  TIniFile file(PlotSettingsFile);
  const TIniSection common(file, L"COMMON");
  const int selected = common.ReadInteger(L"Selected", 0);
  // The stored index may point past the end once printers have been removed, and then the first
  // entry is taken.
  PrinterName.SetItemIndex(selected >= 0 && selected < PrinterName.ItemCount() ? selected : 0);
  // The dialog is not visible yet, so this only sets the layout. Nothing is drawn from parameters
  // that are still to be loaded.
  ShowPreview(common.ReadBool(L"ShowPreview", true));

  FillProfileList();
  // The last preset is only a starting choice. PrinterNameChange replaces it if the printer has a
  // remembered preset that still exists.
  ProfileName.SetItemIndex(ProfileName.ItemCount() - 1);
  PrinterNameChange();

  constexpr int FirstHeading = 22;
  // The four headings are texts 22 to 25, in column order.
  for (int column = 0; column < 4; ++column)
    ListColor.SetItem(column, Messages.MsgProgress[1][FirstHeading + column]);
}

void TMarloFm4::LoadPlotConfig() {
  TIniFile file(PlotConfigFile);
  const int unit = TIniSection(file, L"Units").ReadInteger(L"UnitM_1", 0);
  // With three units, a stored 7 becomes 2 and a stored -1 becomes 0, so Unit has a valid index to
  // cast.
  mlUnits.SetItemIndex(std::clamp(unit, 0, mlUnits.ItemCount() - 1));
  WriteLOGS.SetChecked(TIniSection(file, L"Logs").ReadBool(L"WriteLOGS", false));
}

void TMarloFm4::SavePlotConfig() {
  TIniFile file(PlotConfigFile);
  TIniSection(file, L"Units").WriteInteger(L"UnitM_1", mlUnits.ItemIndex());
  TIniSection(file, L"Logs").WriteBool(L"WriteLOGS", WriteLOGS.Checked());
}

void TMarloFm4::SaveCommonSettings() {
  TIniFile file(PlotSettingsFile);
  const TIniSection common(file, L"COMMON");
  common.WriteInteger(L"Selected", PrinterName.ItemIndex());
  common.WriteBool(L"ShowPreview", GBPreview.Visible());
}

void TMarloFm4::SavePrinterChoices() {
  TIniFile file(PlotSettingsFile);
  // The same section also holds the options saved by ButtonPrinterParametersClick, so the keys of
  // both must stay distinct.
  const TIniSection printer(file, PrinterName.Text());
  printer.WriteString(L"ProfileName", ProfileName.Text());
  printer.WriteBool(L"SaveToFile", SaveToFile.Checked());
}

void TMarloFm4::SaveProfile(const std::wstring& name) {
  if (!name.empty()) SaveLoadFormSettings(PCPrepress, PlotProfilesFile, name, SettingsSave);
}

void TMarloFm4::FillProfileList() {
  std::vector<std::wstring> names = TIniFile(PlotProfilesFile).SectionNames();
  // The list is never left empty, so a preset can be selected and saved on the first use.
  if (names.empty()) names.emplace_back(L"New Profile");
  ProfileName.SetItems(names);
}

// The two check boxes count as they stand, whether or not they have been saved yet.
void TMarloFm4::ReloadParameters() {
  JobParameters = LoadParameters(PrinterName.Text(), ProfileName.Text());
  // Set after loading, because the loaded structure replaces both values.
  JobParameters.SaveToFile = SaveToFile.Checked();
  JobParameters.WriteLOGS = WriteLOGS.Checked();
}

void TMarloFm4::PrinterNameChange() {
  if (PrinterName.Text().empty()) return;
  TIniFile file(PlotSettingsFile);
  const TIniSection printer(file, PrinterName.Text());
  // Decided by position and not by name, so a printer that happens to be called FILE is still
  // treated as a printer.
  const bool fileOnly = PrinterName.ItemIndex() == PrinterName.ItemCount() - 1;
  SaveToFile.SetEnabled(!fileOnly);
  SaveToFile.SetChecked(fileOnly || printer.ReadBool(L"SaveToFile", false));

  // A preset that has been deleted or was never stored is not found, and the current one stays
  // selected.
  const int profile = ProfileName.IndexOf(printer.ReadString(L"ProfileName", L""));
  if (profile >= 0) ProfileName.SetItemIndex(profile);
  ProfileNameChange();
}

void TMarloFm4::ProfileNameChange() {
  if (ProfileName.Text().empty()) return;
  // The page is filled first, since PlacedParameters reads the crop marks from its control. The
  // redraw and the summary follow once JobParameters is up to date.
  SaveLoadFormSettings(PCPrepress, PlotProfilesFile, ProfileName.Text(), SettingsLoad);
  ReloadParameters();
  PositionDXChange();
  profD.SetCaption(ProfileSummary(Messages, JobParameters));
}

void TMarloFm4::ButtonProfileAddClick() {
  const std::wstring name = InputDialog(Messages, L"MARLO", Messages.MsgProgress[1][8], L"");
  if (name.empty()) return;
  // The new preset starts as a copy of the page as it stands, including edits not yet saved to the
  // old one. Giving an existing name overwrites that preset.
  SaveProfile(name);
  FillProfileList();
  ProfileName.SetItemIndex(ProfileName.ItemCount() - 1);
  ProfileNameChange();
}

void TMarloFm4::ButtonProfileDeleteClick() {
  // The last preset cannot be deleted.
  if (ProfileName.ItemCount() < 2) return;
  TIniFile(PlotProfilesFile).EraseSection(ProfileName.Text());
  FillProfileList();
  ProfileName.SetItemIndex(0);
  // Selecting by code is followed by an explicit call, so the page and JobParameters do not keep
  // the values of the deleted preset.
  ProfileNameChange();
}

void TMarloFm4::ButtonPrinterParametersClick() {
  if (!RequireChoice(PrinterName, Messages.MsgErrors[19])) return;
  TPlotAdvFm options;
  LocalizeForm(options);
  SaveLoadFormSettings(options, PlotSettingsFile, PrinterName.Text(), SettingsLoad);
  SetNumericEditUnits(options, Unit(), 0);
  // Until OK is pressed the changes exist only in this local form, so leaving it any other way
  // discards them.
  if (options.ShowModal() != TModalResult::mrOk) return;

  SaveLoadFormSettings(options, PlotSettingsFile, PrinterName.Text(), SettingsSave);
  // Reads back what was just written, so the preview uses the new options at once.
  ReloadParameters();
  AlignCB.SetItemIndex(static_cast<int>(PlacedParameters().RotateAxis ? TAlignPreset::RightBottom
                                                                      : TAlignPreset::LeftBottom));
  PositionDXChange();
}

// Only the display changes: the new texts must not be taken for a new size of the job.
void TMarloFm4::mlUnitsChange() {
  // Without a selected unit there is nothing valid to cast, and the fields keep their present
  // format.
  if (mlUnits.ItemIndex() < 0) return;
  const TScopedValue detached(HandlersDetached, true);
  SetNumericEditUnits(*this, Unit(), 0);
  // This value is at most 5 mm, so in metres two decimals would show 0.5 mm as 0.00, while five
  // show 0.00050.
  CloseCurveVal.SetDecmail(Unit() == TVexoConvertType::ctM ? 5 : 2);
  // Setting the value to itself rewrites the text with the new number of decimals.
  CloseCurveVal.SetValue(CloseCurveVal.Value());
}

}  // namespace vexo
