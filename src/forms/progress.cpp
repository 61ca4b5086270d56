#include "forms/progress.h"

#include <commctrl.h>

#include "base/failure.h"
#include "base/scoped_value.h"

namespace vexo {
namespace {

constexpr UINT CloseIntervalMs = 10;

}  // namespace

TProgressBar::TProgressBar(TControl& parent, std::wstring name, TBounds bounds)
    : TControl(&parent, std::move(name), bounds, {PROGRESS_CLASSW}) {}

int TProgressBar::Position() const { return Send(PBM_GETPOS); }

void TProgressBar::SetPosition(int percent) { Send(PBM_SETPOS, percent); }

void TProgressBar::Advance(int percent) {
  SetPosition(percent);
  ProcessMessages();
}

void TWorkForm::Run(std::function<void()> work) {
  // A tick during the work only asks for the close: the modal loop acts when the work is done.
  Timer1.OnTimer = [this] { Close(); };
  const TScopedValue activation(OnActivate, [&] {
    if (!work) return;
    Timer1.Start(CloseIntervalMs);
    Attempt(std::exchange(work, nullptr));
    UpdateWindow(Handle());
  });
  ShowModal();
}

}  // namespace vexo
