/*
 * Runs the plot command from start to finish: collects the shapes, converts them to artwork behind
 * a progress window, and opens the plot dialog on the result. Each stage can end the command
 * early.
 */
#include "plot/plot_command.h"

#include "base/failure.h"
#include "host/collector_form.h"
#include "plot/plot_form.h"
#include "ui/dialogs.h"

namespace vexo {
namespace {

struct TPlotProgressFm final : TForm {
  TPlotProgressFm() : TForm({L"TPlotProgressFm", L"Vexo", {300, 36}}) {}

  TProgressBar ProgressBar1{*this, L"ProgressBar1", {10, 10, 280, 16}};
};

// Nothing when the conversion fails, which the user is told.
std::optional<TPlotArtwork> Convert(const TMessageCatalogue& messages, const TShapeData& data) {
  TPlotProgressFm progress;
  progress.Show();
  progress.ProgressBar1.Advance(75);

  std::optional<TPlotArtwork> artwork;
  // A throwing conversion leaves `artwork` empty, which is what the caller tests.
  if (!Attempt([&] { artwork = LoadPlotArtwork(data); }))
    ShowMessageDialog(messages, messages.MsgErrors[6]);
  progress.ProgressBar1.Advance(100);
  return artwork;
}

}  // namespace

void PlotCommand(const TMessageCatalogue& messages, THostLink& host) {
  TShapeData data = RunCollector(messages, host);
  if (data.Shape.empty()) {
    ShowMessageDialog(messages, messages.MsgErrors[1]);
    return;
  }
  std::optional<TPlotArtwork> artwork = Convert(messages, data);
  if (!artwork) return;

  // Has to be counted before the shapes are released below.
  if (const int lostCount = CountLostObjects(data); lostCount > 0)
    ShowMessageDialog(messages, messages.MsgErrors[29] + L": " + std::to_wstring(lostCount));
  data.Shape.clear();  // the drawing shares this address space
  // The artwork is moved into the dialog. Only the shapes were cleared, so the file name is still
  // there.
  if (!artwork->CMXRecords.Sbp.empty())
    TMarloFm4(messages, std::move(*artwork), data.FileName).ShowModal();
}

}  // namespace vexo
