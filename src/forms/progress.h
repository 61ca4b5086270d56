// What the user looks at while the library works.
#pragma once

#include "forms/form.h"

namespace vexo {

// From 0 to 100.
class TProgressBar final : public TControl {
 public:
  TProgressBar(TControl& parent, std::wstring name, TBounds bounds);
  std::wstring_view ClassName() const override { return L"TProgressBar"; }

  int Position() const;
  void SetPosition(int percent);

  // Moves the bar and lets the waiting messages through.
  void Advance(int percent);
};

// One piece of work on a bar that stays on the screen: however it ends, the bar is empty again.
class TProgressRun {
 public:
  explicit TProgressRun(TProgressBar& bar) : Bar(bar) {}
  TProgressRun(const TProgressRun&) = delete;
  TProgressRun& operator=(const TProgressRun&) = delete;
  ~TProgressRun() { Bar.SetPosition(0); }

  std::function<void(int)> Report() {
    return [this](int percent) { Bar.Advance(percent); };
  }

 private:
  TProgressBar& Bar;
};

// A window that does its work while it is shown, and then closes itself.
class TWorkForm : public TForm {
 public:
  // Shows the form modally and runs `work` once, at its first activation. The work cannot be
  // cancelled; if it fails, the form closes without a word.
  void Run(std::function<void()> work);

 protected:
  using TForm::TForm;

 private:
  TTimer Timer1{*this, L"Timer1"};
};

}  // namespace vexo
