// What the plot dialog sends to the cutter: the job, the trace before it, and direct moves.
#include "base/scoped_value.h"
#include "platform/files.h"
#include "plot/core/pipeline.h"
#include "plot/job_log.h"
#include "plot/output.h"
#include "plot/plot_form.h"
#include "plot/settings.h"
#include "ui/dialogs.h"

namespace vexo {

using enum TModalResult;

bool TMarloFm4::RequireChoice(const TComboBox& list, const std::wstring& message) {
  if (list.ItemIndex() >= 0) return true;
  ShowMessageDialog(Messages, message);
  return false;
}

void TMarloFm4::ReportShiftedObjects() {
  ShowMessageDialog(Messages, Messages.MsgErrors[22] + L'\r' + Messages.MsgErrors[23]);
}

// Every click asks the dialog to close; the button's own result tells FormCloseQuery the answer.
void TMarloFm4::ButtonPLOTClick() {
  SavePlotConfig();
  // PlotBusy is tested first, so a click that arrives during a run is turned away without a
  // message.
  if (PlotBusy || !RequireChoice(ProfileName, L"Create Profile!") ||
      !RequireChoice(PrinterName, L"Select Printer!")) {
    ButtonPLOT.ModalResult = mrNone;
    return;
  }
  const TScopedValue busy(PlotBusy, true);
  // Read before the run, so changing the box while messages are let through has no effect on this
  // job.
  const TModalResult result = CloseAfterPrint.Checked() ? mrOk : mrNone;
  SaveProfile(ProfileName.Text());
  SavePrinterChoices();
  SaveCommonSettings();
  // Follows the saves, because the parameters are loaded by name and would otherwise miss the
  // latest edits.
  ReloadParameters();

  // The run lets messages through, so it works on copies that no handler can reach.
  const TParameters parameters = PlacedParameters();
  const TJobTransform transform = MakeJobTransform(Placement(), parameters);
  if (!parameters.CheckMedia || ConfirmMedia(parameters, transform))
    RunPlotJob(WithCropMarkPreset(parameters), transform);
  ButtonPLOT.ModalResult = result;
}

void TMarloFm4::FormCloseQuery(bool& allowed) {
  // Restoring mrOk makes a refusal count for one query only. Otherwise the Close button would be
  // refused as well.
  allowed = std::exchange(ButtonPLOT.ModalResult, mrOk) != mrNone;
}

bool TMarloFm4::ConfirmMedia(const TParameters& parameters, const TJobTransform& transform) {
  // Lets the cutter trace the job's outer box at its placed size, so the user can judge the
  // material before answering.
  TraceJobBox(Messages, parameters, JobFarCorner(FDrawRect, transform));
  return AskDialog(Messages, Messages.MsgButtons[7] + L'?', L"Vexo", TAnswers::YesNo) == mrYes;
}

void TMarloFm4::RunPlotJob(const TParameters& parameters, const TJobTransform& transform) {
  TProgressRun progress(ProgressBar1);
  const std::optional<TCutterFile> file =
      MakeCutterFile(PrepareJobOrder(Artwork, parameters, transform), progress.Report());
  // Without a file, nothing is written, sent or logged.
  if (!file) return ReportShiftedObjects();

  // OutputPltFile is not given the bytes, so the file must be on disk before it is called.
  WriteWholeFile(PlotTempFile, file->Bytes);
  OutputPltFile(Messages, parameters);
  if (parameters.WriteLOGS) AppendJobLog(parameters.PrinterName, DocumentName, *file);
}

void TMarloFm4::PrinterNameKeyPress(wchar_t& key) {
  // Every character is swallowed, so typing cannot alter the printer's name, and Enter acts as a
  // click on the plot button.
  if (std::exchange(key, 0) == EnterKey) ButtonPLOT.Click();
}

void TMarloFm4::MoveCutter(int distMm) {
  // A move in the middle of a running job would disturb it, and without a printer there is nowhere
  // to send it.
  if (PlotBusy || PrinterName.Text().empty()) return;
  ReloadParameters();
  SendPlotterMove(Messages, JobParameters, distMm);
}

void TMarloFm4::FormKeyDown(WPARAM key) {
  // Translates the key to a scan code and back. A key without a translation gives 0, which matches
  // neither command.
  const UINT code = MapVirtualKeyW(MapVirtualKeyW(key, MAPVK_VK_TO_VSC), MAPVK_VSC_TO_VK);
  if (code == 'R' || code == VK_F3) ButtonRollDownClick();
  if (code == 'Z' || code == VK_F11) ButtonGoToOriginClick();
}

}  // namespace vexo
