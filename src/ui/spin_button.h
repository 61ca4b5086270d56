#pragma once

#include "forms/buttons.h"

namespace vexo {

// One half of a spin button: it clicks again and again while it is held.
class TTimerSpeedButton final : public TSpeedButton {
 public:
  TTimerSpeedButton(TControl& parent, TGlyph glyph);
  std::wstring_view ClassName() const override { return L"TTimerSpeedButton"; }

  struct TTimeBtnState {
    bool tbFocusRect = false;
    bool tbAllowTimer = true;
  } TimeBtnState;

 private:
  void MouseDown() override;
  void MouseUp() override { RepeatTimer.Stop(); }
  void DrawItem(const DRAWITEMSTRUCT& item) override;
  void RepeatTick();

  TTimer RepeatTimer{*this, L""};
};

// A pair of up and down buttons.
class TVexoSpinButton final : public TControl {
 public:
  TVexoSpinButton(TControl& parent, TBounds bounds);
  std::wstring_view ClassName() const override { return L"TVexoSpinButton"; }

  TTimerSpeedButton UpButton;
  TTimerSpeedButton DownButton;

  // Takes the focus when a half is pressed. It has to outlive the pair.
  TControl* FocusControl = nullptr;

  TEvent<> OnUpClick;
  TEvent<> OnDownClick;

 private:
  LRESULT HandleMessage(const TMessage& message) override;
  void KeyDown(WPARAM key) override;
  void FitHalves();
  void HalfMouseDown(TTimerSpeedButton& half);
  void SetFocusedHalf(TTimerSpeedButton& half);
  void MarkFocus(bool focused);

  TTimerSpeedButton* FocusedButton = &UpButton;
};

}  // namespace vexo
