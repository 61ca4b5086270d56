#include "ui/dialogs.h"

#include <optional>

#include "forms/buttons.h"
#include "forms/text_controls.h"

namespace vexo {
namespace {

using enum TModalResult;

constexpr int DialogWidth = 300;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int SingleButtonLeft = 113;
constexpr int YesButtonLeft = 72;
constexpr int NoButtonLeft = 153;
constexpr UINT CountdownIntervalMs = 1000;

class TDialogFm : public TForm {
 public:
  explicit TDialogFm(const std::wstring& caption) : TForm({L"TDialogFm", caption, {}}) {
    CloseOnEscape();
    OnClose = [this](bool& allowed) { allowed = CanCloseForm; };
  }

  void DialogCountdownTick(TButton& button, const std::wstring& finalCaption) {
    CanCloseForm = --TimeLeft < 0;
    button.SetCaption(CanCloseForm ? finalCaption : std::to_wstring(TimeLeft + 1));
  }

  int TimeLeft = 0;

 private:
  bool CanCloseForm = true;
};

// Gives the label the size of its text and centres it; returns its height.
int FitMessage(TLabel& label) {
  const SIZE size = label.TextSize();
  label.SetBounds({DialogWidth / 2 - size.cx / 2, label.Bounds().Top, size.cx, size.cy});
  return size.cy;
}

}  // namespace

bool ShowMessageDialog(const TMessageCatalogue& messages, const std::wstring& text) {
  return AskDialog(messages, text, L"Vexo", TAnswers::Ok) == mrOk;
}

TModalResult AskDialog(const TMessageCatalogue& messages, const std::wstring& text,
                       const std::wstring& caption, TAnswers answers, int seconds) {
  TDialogFm dialog(caption);
  TLabel label(dialog, L"", {20, 10, 260, 0}, text, TAlignment::Center);
  const int buttonTop = FitMessage(label) + 30;
  const auto at = [&](int left) { return TBounds{left, buttonTop, ButtonWidth, ButtonHeight}; };
  dialog.SetClientSize({DialogWidth, buttonTop + ButtonHeight + 6});

  const bool question = answers == TAnswers::YesNo;
  TButton btnOK(dialog, L"btnOK", at(question ? YesButtonLeft : SingleButtonLeft),
                messages.MsgButtons[question ? 0 : 2], question ? mrYes : mrOk);
  std::optional<TButton> btnNo;
  if (question) btnNo.emplace(dialog, L"", at(NoButtonLeft), messages.MsgButtons[1], mrCancel);

  TTimer countdown(dialog, L"");
  countdown.OnTimer = [&] { dialog.DialogCountdownTick(btnOK, messages.MsgButtons[2]); };
  if (seconds > 0) {
    dialog.TimeLeft = seconds + 1;
    countdown.Start(CountdownIntervalMs);
    countdown.OnTimer();
  }
  return dialog.ShowModal();
}

std::wstring InputDialog(const TMessageCatalogue& messages, const std::wstring& caption,
                         const std::wstring& prompt, const std::wstring& defaultText) {
  TDialogFm dialog(caption);
  TButton ok(dialog, L"", {SingleButtonLeft, 61, ButtonWidth, ButtonHeight}, messages.MsgButtons[2],
             mrOk);
  TLabel label(dialog, L"", {20, 10, DialogWidth - 20, 13}, prompt, TAlignment::LeftNoWrap);
  TEdit edit(dialog, L"", {20, 30, 260, 21}, defaultText);
  dialog.SetClientSize({DialogWidth, 96});
  return dialog.ShowModal() == mrOk ? edit.Text() : L"";
}

}  // namespace vexo
