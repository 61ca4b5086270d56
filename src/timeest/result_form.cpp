#include "timeest/result_form.h"

#include "base/failure.h"
#include "platform/locale.h"
#include "timeest/config_form.h"
#include "ui/localisation.h"

namespace vexo {
namespace {

std::wstring ResultText(const TMessageCatalogue& messages, const TTimeEstimate& estimate) {
  const auto amount = [&](double number, int unit) {
    return FloatToStr(number) + messages.MsgUnits[unit] + L". ";
  };
  return L'\r' + messages.MsgProgress[5][3] + L":  " + amount(estimate.TimeHours, 8) +
         amount(estimate.TimeMinutes, 9) + amount(estimate.TimeSeconds, 10) + L"\r\r" +
         messages.MsgProgress[5][4] + L":  " + std::to_wstring(estimate.CuttingShare()) + L" %";
}

}  // namespace

TKestaFm::TKestaFm(const TMessageCatalogue& messages, const TTimeEstimate& estimate,
                   double hourCost)
    : TForm({L"TKestaFm", L"Kesta", {204, 202}}), CommonTime(estimate.CommonTime()) {
  LocalizeForm(*this);
  ksCommon.SetCaption(ResultText(messages, estimate));
  Button1.SetCaption(messages.MsgButtons[2]);
  ksPrice.SetReadOnly(true);
  ksCost.SetValue(hourCost);
  ksCostChange();

  CloseOnEscape();
  ksCost.OnChange = [this] { ksCostChange(); };
  Button1.OnClick = [this] { Close(); };
  ConfButton.OnClick = [&messages] { TTimeConfigFm(messages).ShowModal(); };
}

void TKestaFm::ksCostChange() {
  std::wstring price = L"---";
  Attempt([&] { price = FloatToStr(CuttingPrice(ksCost.Value(), CommonTime)); });
  ksPrice.SetText(price);
}

}  // namespace vexo
