/*
 * Runs the weeding dialog on a state that belongs to the caller. An apply button copies its
 * controls into State and computes lines or boxes through Compute, which also updates the status
 * labels and the preview. Button1 then writes both results into the host's document. The
 * constructor loads the source shapes into the preview first, because Compute counts on finding
 * them at the front of the list.
 */
#include "shapes/weeding_form.h"

#include "base/failure.h"
#include "base/scoped_value.h"
#include "platform/locale.h"
#include "platform/message_box.h"
#include "shapes/host_export.h"
#include "shapes/host_import.h"
#include "ui/control_settings.h"

namespace vexo {

TWeedingLinesFm::TWeedingLinesFm(const THostLink& host, TTranslation& translation,
                                 TWeedingState& state)
    : TForm({L"TWeedingLinesFm", WeedingCaption, {771, 597}}),
      Host(host),
      Translation(translation),
      State(state) {
  Dummy.TabStop = false;
  // The panel covers Dummy, which lies within its area.
  PreviewPanel.BringToFront();
  Button1.SetFontStyle(TFontStyle::Bold);
  WLA_Label.SetFontStyle(TFontStyle::StrikeOut);
  WBA_Label.SetFontStyle(TFontStyle::StrikeOut);

  CloseOnEscape();
  OnMouseWheel = [this](int delta) { PreviewImage.SendWheel(delta); };
  PreviewImage.OnMouseEnter = [this] {
    PreviewImage.prMouseIn = true;
    Dummy.SetFocus();
  };
  PreviewImage.OnMouseLeave = [this] { PreviewImage.prMouseIn = false; };
  WLA_Apply.OnClick = [this] { WLA_ApplyClick(); };
  WBA_Apply.OnClick = [this] { WBA_ApplyClick(); };
  Button1.OnClick = [this] { Button1Click(); };
  vxUnits.OnChange = [this] { vxUnitsChange(); };

  Translation.TranslateFormTexts(*this, L"Weeding lines");
  PreviewImage.AddShapesToPreview(State.WeedSource, TVexoPreviewImage::TFit::Recalculate);
  SaveLoadFormConfig(*this, {.RestoreDialogFolders = true});
  // The restored settings may have changed the unit, so it is applied to the spin edits once more
  // after loading.
  vxUnitsChange();
}

void TWeedingLinesFm::vxUnitsChange() {
  // The list index is cast to the enum, so both must keep the same order.
  SetSpinEditUnits(*this, static_cast<TVexoConvertType>(vxUnits.ItemIndex()), 1);
}

void TWeedingLinesFm::WLA_ApplyClick() {
  const auto showSearchTime = [this](double seconds) {
    PreviewImage.Canvas.Write({10, 10}, L"Cross points search time: " + FloatToStr(seconds));
  };
  // The controls are read inside the computation, so a click that Compute turns away as busy
  // leaves State untouched.
  const auto lines = [&] {
    State.WeedGap = WLA_gap.Value();
    State.WeedShorter = WLA_shorter.Value();
    State.WeedBoundBox = WLA_BB.Checked();
    State.WeedSeparators = static_cast<TWeedSeparators>(WLA_Separators.ItemIndex());
    ApplyWeedingLines(State, showSearchTime);
  };
  Compute(lines, State.WeedLines, WLA_Label);
}

void TWeedingLinesFm::WBA_ApplyClick() {
  const auto boxes = [this] {
    State.WeedBoxWidth = WBA_width.Value();
    State.WeedBoxHeight = WBA_height.Value();
    State.WeedBoxAuto = WBA_Auto.Checked();
    ApplyWeedingBoxes(State);
  };
  Compute(boxes, State.WeedBoxes, WBA_Label);
}

// A computation that fails leaves no result: half of one must never reach the document.
void TWeedingLinesFm::Compute(const std::function<void()>& computation, const TVexoShapes& result,
                              TLabel& label) {
  // Drops a click that arrives while a computation is still running. The scoped value below clears
  // the flag again on leaving.
  if (WeedingBusy) return;
  const TScopedValue busy(WeedingBusy, true);
  const bool computed = Attempt(computation);
  if (!computed) ResetWeedingResults(State);

  // Success makes this label bold and strikes out the other; failure strikes out both.
  for (TLabel* each : {&WLA_Label, &WBA_Label})
    each->SetFontStyle(computed && each == &label ? TFontStyle::Bold : TFontStyle::StrikeOut);
  // Cuts off the previous result before the new one is appended. With 5 source shapes and 3 result
  // shapes, 8 become 5. This relies on one preview shape for each source shape.
  PreviewImage.View.Shapes.resize(State.WeedSource.Shape.size());
  PreviewImage.AddShapesToPreview(result, TVexoPreviewImage::TFit::KeepView);
  if (!computed) ReportFailure();
}

void TWeedingLinesFm::Button1Click() {
  // Both writes are tried before anything is reported, so refused lines do not hold back the
  // boxes, and two refusals give one message.
  const TWriteResult lines = CreateShapeInDocument(Host, State.WeedLines);
  const TWriteResult boxes = CreateShapeInDocument(Host, State.WeedBoxes);
  if (lines.Refused || boxes.Refused) ReportFailure();
}

void TWeedingLinesFm::ReportFailure() {
  ShowErrorBox(Translation.TranslateText(BadShapesText), WeedingCaption, Handle());
}

}  // namespace vexo
