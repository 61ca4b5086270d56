#include "timeest/estimate_command.h"

#include <optional>

#include "base/failure.h"
#include "forms/progress.h"
#include "host/collector_form.h"
#include "host/core/flatten_shapes.h"
#include "timeest/config_form.h"
#include "ui/dialogs.h"

namespace vexo {
namespace {

constexpr TFlatness CollectedFlatness{5, 0.001};

class TTimeProgressFm final : public TForm {
 public:
  TTimeProgressFm() : TForm({L"TTimeProgressFm", L"Vexo", {300, 84}}) {
    Button1.OnClick = [this] { ButtonPressed = true; };
    OnClose = [this](bool&) { ButtonPressed = true; };
  }

  // Names the next step, and tells whether the user still wants it.
  bool Begin(const std::wstring& step) {
    Label1.SetCaption(step);
    if (!Visible()) Show();
    ProgressBar1.Advance(0);
    return !ButtonPressed;
  }

  TEstimateFlow Report(int percent) {
    if (percent != ProgressBar1.Position()) ProgressBar1.Advance(percent);
    return ButtonPressed ? TEstimateFlow::Stop : TEstimateFlow::Continue;
  }

  bool ButtonPressed = false;

 private:
  // clang-format off
  TButton      Button1     {*this, L"Button1",      {113, 52,  75, 25}, L"Отмена"};
  TProgressBar ProgressBar1{*this, L"ProgressBar1", { 10, 30, 280, 16}};
  TLabel       Label1      {*this, L"Label1",       { 16,  8, 274, 13}, L""};
  // clang-format on
};

struct TOutcome {
  TTimeEstimate Estimate;
  double HourCost;
};

// Nothing when the user has stopped it, or has been told of a failure.
std::optional<TOutcome> Estimate(const TMessageCatalogue& messages, TShapeData data) {
  const std::vector<std::wstring>& steps = messages.MsgProgress[5];
  TTimeProgressFm progress;
  if (!progress.Begin(steps[0])) return std::nullopt;
  Attempt([&] { FlattenShapeData(data, CollectedFlatness); });

  if (!progress.Begin(steps[1])) return std::nullopt;
  const TTimeCoefficients coefficients = LoadTimeCoefficients();

  if (!progress.Begin(steps[2])) return std::nullopt;
  TTimeRecords records;
  if (!Attempt([&] { records = BuildTimeRecords(data); })) {
    progress.SetVisible(false);
    ShowMessageDialog(messages, messages.MsgErrors[6]);
    return std::nullopt;
  }
  const TTimeEstimate estimate =
      RunTimeModel(records, coefficients, [&](int percent) { return progress.Report(percent); });
  if (progress.ButtonPressed) return std::nullopt;
  return TOutcome{estimate, coefficients.HourCost};
}

}  // namespace

void RunTimeEstimate(const TMessageCatalogue& messages, THostLink& host, TResultWindows& results) {
  TShapeData data = RunCollector(messages, host);
  if (data.Shape.empty()) return;
  const std::optional<TOutcome> outcome = Estimate(messages, std::move(data));
  if (!outcome) return;

  const auto window =
      results.emplace(results.end(), messages, outcome->Estimate, outcome->HourCost);
  window->OnRelease = [&results, window] { results.erase(window); };
  window->Show();
}

}  // namespace vexo
