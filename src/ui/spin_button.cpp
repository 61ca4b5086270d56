#include "ui/spin_button.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr UINT FirstRepeatMs = 400;
constexpr UINT NextRepeatMs = 100;
constexpr int MinWidth = 15;

constexpr int DisabledPicture = 1;
constexpr int PressedPicture = 2;
constexpr int MaxPictures = 4;

// clang-format off
constexpr std::string_view SpinUp[] = {
    ".........",
    "....#....",
    "...###...",
    "..#####..",
    ".#######.",
    "........."};
constexpr std::string_view SpinDown[] = {
    ".........",
    ".#######.",
    "..#####..",
    "...###...",
    "....#....",
    "........."};
// clang-format on

bool WantsFocus(const TControl* control) {
  return control && control->TabStop && control->CanFocus() && !control->Focused();
}

void SetHalfGlyph(TTimerSpeedButton& half, TGlyph glyph, TGlyph arrow) {
  half.SetGlyph(glyph.empty() ? arrow : glyph);
  if (glyph.empty()) half.SetNumGlyphs(1);
}

}  // namespace

TTimerSpeedButton::TTimerSpeedButton(TControl& parent, TGlyph glyph)
    : TSpeedButton(parent, L"", {}, glyph, BS_OWNERDRAW) {
  RepeatTimer.OnTimer = [this] { RepeatTick(); };
}

void TTimerSpeedButton::SetNumGlyphs(int count) {
  FNumGlyphs = std::clamp(count, 1, MaxPictures);
  Repaint();
}

void TTimerSpeedButton::MouseDown() {
  TSpeedButton::MouseDown();
  if (TimeBtnState.tbAllowTimer) RepeatTimer.Start(FirstRepeatMs);
}

// The timer rests during the click, so a click that fails is not repeated.
void TTimerSpeedButton::RepeatTick() {
  RepeatTimer.Stop();
  if (Pressed()) Click();
  if (GetCapture() == Handle()) RepeatTimer.Start(NextRepeatMs);
}

void TTimerSpeedButton::DrawItem(const DRAWITEMSTRUCT& item) {
  RECT area = item.rcItem;
  DrawEdge(item.hDC, &area, Pressed() ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_MIDDLE);
  if (Pressed()) OffsetRect(&area, 1, 1);
  int picture = Pressed() ? PressedPicture : 0;
  if (item.itemState & ODS_DISABLED) picture = DisabledPicture;
  DrawGlyph(item.hDC, area, picture < FNumGlyphs ? picture : 0, FNumGlyphs);
  if (!TimeBtnState.tbFocusRect) return;
  InflateRect(&area, -3, -3);
  DrawFocusRect(item.hDC, &area);
}

TVexoSpinButton::TVexoSpinButton(TControl& parent, TBounds bounds)
    : TControl(&parent, L"", bounds, {.Style = WS_CLIPCHILDREN}),
      UpButton(*this, SpinUp),
      DownButton(*this, SpinDown) {
  UpButton.OnClick = [this] { OnUpClick(); };
  DownButton.OnClick = [this] { OnDownClick(); };
  UpButton.OnMouseDown = [this] { HalfMouseDown(UpButton); };
  DownButton.OnMouseDown = [this] { HalfMouseDown(DownButton); };
  FitHalves();
}

void TVexoSpinButton::SetUpGlyph(TGlyph glyph) { SetHalfGlyph(UpButton, glyph, SpinUp); }

void TVexoSpinButton::SetDownGlyph(TGlyph glyph) { SetHalfGlyph(DownButton, glyph, SpinDown); }

void TVexoSpinButton::Notification(const TComponent& removed) {
  TControl::Notification(removed);
  if (&removed == FocusControl) FocusControl = nullptr;
}

// The halves overlap by one pixel.
void TVexoSpinButton::FitHalves() {
  const TBounds pair = Bounds();
  if (pair.Width < MinWidth) return SetBounds({pair.Left, pair.Top, MinWidth, pair.Height});
  const int upHeight = pair.Height / 2;
  UpButton.SetBounds({0, 0, pair.Width, upHeight});
  DownButton.SetBounds({0, upHeight - 1, pair.Width, pair.Height - upHeight + 1});
}

void TVexoSpinButton::HalfMouseDown(TTimerSpeedButton& half) {
  SetFocusedHalf(half);
  if (WantsFocus(FocusControl)) {
    FocusControl->SetFocus();
  } else if (WantsFocus(this)) {
    SetFocus();
  }
}

void TVexoSpinButton::SetFocusedHalf(TTimerSpeedButton& half) {
  if (!TabStop || !CanFocus()) return;
  FocusedButton = &half;
  MarkFocus(Focused());
}

void TVexoSpinButton::MarkFocus(bool focused) {
  for (TTimerSpeedButton* half : {&UpButton, &DownButton})
    half->TimeBtnState.tbFocusRect = focused && half == FocusedButton;
  Repaint();
}

void TVexoSpinButton::KeyDown(WPARAM key) {
  if (key == VK_UP || key == VK_DOWN) {
    TTimerSpeedButton& half = key == VK_UP ? UpButton : DownButton;
    SetFocusedHalf(half);
    half.Click();
  } else if (key == VK_SPACE) {
    FocusedButton->Click();
  }
}

LRESULT TVexoSpinButton::HandleMessage(const TMessage& message) {
  if (message.Id == WM_GETDLGCODE) return DLGC_WANTARROWS;
  if (message.Id == WM_SIZE) FitHalves();
  if (message.Id == WM_SETFOCUS || message.Id == WM_KILLFOCUS) MarkFocus(message.Id == WM_SETFOCUS);
  return TControl::HandleMessage(message);
}

}  // namespace vexo
