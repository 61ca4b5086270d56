#pragma once

#include "forms/buttons.h"

namespace vexo {

// One half of a spin button: it clicks again and again while it is held.
class TTimerSpeedButton final : public TSpeedButton {
 public:
  TTimerSpeedButton(TControl& parent, TGlyph glyph);
  std::wstring_view ClassName() const override { return L"TTimerSpeedButton"; }

  // The glyph holds 1 to 4 pictures side by side: at rest, disabled, pressed and one that is spare.
  int NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int count);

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
  int FNumGlyphs = 1;
};

// A pair of up and down buttons.
class TVexoSpinButton final : public TControl {
 public:
  TVexoSpinButton(TControl& parent, TBounds bounds);
  std::wstring_view ClassName() const override { return L"TVexoSpinButton"; }

  // An empty glyph brings the arrow back, as a single picture.
  void SetUpGlyph(TGlyph glyph);
  void SetDownGlyph(TGlyph glyph);

  int UpNumGlyphs() const { return UpButton.NumGlyphs(); }
  int DownNumGlyphs() const { return DownButton.NumGlyphs(); }
  void SetUpNumGlyphs(int count) { UpButton.SetNumGlyphs(count); }
  void SetDownNumGlyphs(int count) { DownButton.SetNumGlyphs(count); }

  TTimerSpeedButton UpButton;
  TTimerSpeedButton DownButton;

  // Takes the focus when a half is pressed. A control of the same form is forgotten when it goes.
  TControl* FocusControl = nullptr;

  TEvent<> OnUpClick;
  TEvent<> OnDownClick;

 private:
  void Notification(const TComponent& removed) override;
  LRESULT HandleMessage(const TMessage& message) override;
  void KeyDown(WPARAM key) override;
  void FitHalves();
  void HalfMouseDown(TTimerSpeedButton& half);
  void SetFocusedHalf(TTimerSpeedButton& half);
  void MarkFocus(bool focused);

  TTimerSpeedButton* FocusedButton = &UpButton;
};

}  // namespace vexo
