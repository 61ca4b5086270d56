#include "host/collector_form.h"

#include "forms/progress.h"
#include "platform/message_box.h"
#include "ui/dialogs.h"

namespace vexo {
namespace {

struct TCollectorFm final : TWorkForm {
  TCollectorFm() : TWorkForm({L"TCollectorFm", L"Vexo", {300, 36}}) {}

  TProgressBar ProgressBar1{*this, L"ProgressBar1", {10, 10, 280, 16}};
};

}  // namespace

TShapeData RunCollector(const TMessageCatalogue& messages, THostLink& host, TCollectorMode mode,
                        const TCollectorOptions& options) {
  TCollectorFm form;
  const TCollectorFeedback feedback{
      .OnProgress = [&](int percent) { form.ProgressBar1.Advance(percent); },
      .OnNothingSelected = [&] { ShowMessageDialog(messages, messages.MsgErrors[1]); },
      .OnMessage = [&](const std::wstring& text) { ShowErrorBox(text, L"Vexo", form.Handle()); }};

  TShapeData data;
  form.Run([&] {
    if (mode == TCollectorMode::Selection) CollectFromSelection(host, data, options, feedback);
    if (mode == TCollectorMode::SavedDocument) CollectViaTempAiFile(host, data, options, feedback);
  });
  return data;
}

}  // namespace vexo
