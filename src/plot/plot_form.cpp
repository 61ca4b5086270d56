/*
 * Builds the plot dialog and connects its controls to the methods that act on them. The
 * constructor binds the handlers, restores the printer, preset and unit, fills the colour list,
 * and then gives the number fields their unit. Most layout handlers end in PositionDXChange, which
 * redraws the preview, so the controls themselves hold the position and scale. The order of the
 * constructor's calls matters, because later steps read what earlier ones have put into the
 * controls.
 */
#include "plot/plot_form.h"

#include "ui/localisation.h"

namespace vexo {

TMarloFm4::TMarloFm4(const TMessageCatalogue& messages, TPlotArtwork artwork,
                     std::wstring documentName)
    : TForm({L"TMarloFm4", L"Vexo", {876, 378}}),
      Messages(messages),
      DocumentName(std::move(documentName)),
      Artwork(std::move(artwork)) {
  BindHandlers();
  SetupPlotForm();
  LocalizeForm(*this);
  // Has to come before FillColorList, which formats its sizes in the unit selected here.
  LoadPlotConfig();
  FillColorList();
  PCColor.SetEnabled(false);
  for (TNumberEdit* size : {&SizeW, &SizeH, &SizeWScale, &SizeHScale})
    size->KeepsUntypedValue = true;  // or tabbing through would resize the job
  // Takes the height of the whole selection, unscaled, whichever colour groups are enabled.
  RollDownValue.SetValue(ToMm(Artwork.SelectionBounds.Height()));
  // Comes last so that the values set above are shown in the restored unit.
  mlUnitsChange();
}

void TMarloFm4::BindHandlers() {
  CloseOnEscape();
  OnShow = [this] {
    ProfileNameChange();
    PrinterName.SetFocus();
  };
  OnActivate = mlUnits.OnChange = [this] { mlUnitsChange(); };
  OnKeyDown = [this](WPARAM key) { FormKeyDown(key); };
  OnCloseQuery = [this](bool& allowed) { FormCloseQuery(allowed); };
  OnClose = [this](bool&) { SaveCommonSettings(); };

  PrinterName.OnChange = [this] { PrinterNameChange(); };
  PrinterName.OnKeyPress = [this](wchar_t& key) { PrinterNameKeyPress(key); };
  ButtonPrinterParameters.OnClick = [this] { ButtonPrinterParametersClick(); };
  SaveToFile.OnClick = [this] { JobParameters.SaveToFile = SaveToFile.Checked(); };
  ProfileName.OnChange = [this] { ProfileNameChange(); };
  ButtonProfileAdd.OnClick = [this] { ButtonProfileAddClick(); };
  ButtonProfileDelete.OnClick = [this] { ButtonProfileDeleteClick(); };

  ButtonPLOT.OnClick = [this] { ButtonPLOTClick(); };
  ButtonRollDown.OnClick = [this] { ButtonRollDownClick(); };
  ButtonGoToOrigin.OnClick = [this] { ButtonGoToOriginClick(); };

  AlignCB.OnChange = [this] { AlignCBChange(); };
  ListColor.OnChange = [this](int row) { ListColorChange(row); };
  SizeW.OnChange = [this] { SizeFieldChange(TSizeField::SizeW); };
  SizeH.OnChange = [this] { SizeFieldChange(TSizeField::SizeH); };
  SizeWScale.OnChange = [this] { SizeFieldChange(TSizeField::SizeWScale); };
  SizeHScale.OnChange = [this] { SizeFieldChange(TSizeField::SizeHScale); };
  SizeScaleLock.OnClick = [this] { SizeFieldChange(TSizeField::SizeScaleLock); };
  // Recomputes both sizes from the scales, so a size that the scale limits could not follow is
  // replaced by the one the job will have.
  SizeW.OnExit = SizeH.OnExit = [this] { ShowJobSize(); };  // the scale may have met its limit
  PositionDX.OnChange = PositionDY.OnChange = [this] { PositionDXChange(); };
  // Copies the handler assigned on the line before, so it has to stay below it.
  Mirror.OnClick = CropMarkCB.OnChange = PositionDX.OnChange;

  ButtonPrintPreview.OnClick = [this] { ShowPreview(!GBPreview.Visible()); };
  DrawHH.OnClick = [this] { DrawKnifeWay(PreviewSheet); };
  SpeedButton1.OnClick = [this] { ShowLargePreview(); };
  PreviewSheet.OnMouseDown = [this](POINT mouse) { PreviewSheetMouseDown(mouse); };
  PreviewSheet.OnMouseMove = [this](POINT mouse) { PreviewSheetMouseMove(mouse); };
  PreviewSheet.OnMouseUp = [this] { PreviewSheetMouseUp(); };
}

}  // namespace vexo
