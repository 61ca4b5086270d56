/*
 * Wraps the native button as push buttons, glyph buttons and check boxes, and turns their
 * notifications, keys and mouse messages into OnClick. Push and glyph buttons go through Click,
 * which also sets the form's modal result. A speed button handles the left mouse button itself and
 * calls Click on release, and a check box calls OnClick directly.
 */
#include "forms/buttons.h"

#include <commctrl.h>

#include "platform/module.h"

namespace vexo {

TButton::TButton(TControl& parent, std::wstring name, TBounds bounds, const std::wstring& caption,
                 TModalResult modalResult)
    : TCaptionControl(&parent, std::move(name), bounds, caption, {WC_BUTTONW, WS_TABSTOP}),
      ModalResult(modalResult) {}

TButton::TButton(TControl& parent, std::wstring name, TBounds bounds, DWORD style)
    : TCaptionControl(&parent, std::move(name), bounds, L"", {WC_BUTTONW, style}),
      ModalResult(TModalResult::mrNone) {}

void TButton::Click() {
  TForm& form = Form();
  // Set before OnClick, so that the handler can still change or withdraw the result. If the
  // handler throws, the result is taken back, and the form does not end as if the click had
  // succeeded.
  if (ModalResult != TModalResult::mrNone) form.ModalResult = ModalResult;
  try {
    OnClick();
  } catch (...) {
    form.ModalResult = TModalResult::mrNone;
    throw;
  }
}

void TButton::HandleCommand(int code) {
  if (code == BN_CLICKED) Click();
}

void TButton::KeyPress(wchar_t& key) {
  TCaptionControl::KeyPress(key);
  if (key != EnterKey) return;
  // Cleared before Click, so the key counts as used even when the handler throws.
  key = 0;
  Click();
}

TBitBtn::TBitBtn(TControl& parent, std::wstring name, TBounds bounds, TGlyph glyph)
    : TBitBtn(parent, std::move(name), bounds, glyph, BS_ICON | WS_TABSTOP) {}

TBitBtn::TBitBtn(TControl& parent, std::wstring name, TBounds bounds, TGlyph glyph, DWORD style)
    : TButton(parent, std::move(name), bounds, style) {
  SetGlyph(glyph);
}

// Expects at least one row, and every row at least as long as the first. The mask starts with all
// bits set, which is transparent, and each '#' clears its bit so that the black picture shows.
void TBitBtn::SetGlyph(TGlyph glyph) {
  GlyphSize = {static_cast<LONG>(glyph.front().size()), static_cast<LONG>(glyph.size())};
  // A width of 16 gives 2 bytes and a width of 18 gives 4. Within a row, x = 10 is bit 0x20 of
  // byte 1.
  const int stride = (GlyphSize.cx + 15) / 16 * 2;  // rows of whole 16-bit words
  const std::vector<BYTE> black(4 * GlyphSize.cx * GlyphSize.cy);
  std::vector<BYTE> transparent(stride * GlyphSize.cy, 0xFF);
  for (int y = 0; y < GlyphSize.cy; ++y)
    for (int x = 0; x < GlyphSize.cx; ++x)
      if (glyph[y][x] == '#') transparent[y * stride + x / 8] ^= 0x80 >> x % 8;

  decltype(Icon) icon(CreateIcon(ThisModule(), GlyphSize.cx, GlyphSize.cy, 1, 32,
                                 transparent.data(), black.data()));
  Send(BM_SETIMAGE, IMAGE_ICON, icon.get());
  // The old icon is replaced only after the button has been given the new one.
  Icon = std::move(icon);
  InvalidateRect(Handle(), nullptr, TRUE);
}

// The icon holds `count` pictures side by side. It is drawn whole but shifted and clipped: with 36
// pixels and 2 pictures, picture 1 starts 18 pixels left of the clipped area.
void TBitBtn::DrawGlyph(HDC dc, const RECT& area, int picture, int count) const {
  const int width = GlyphSize.cx / count;
  const int left = (area.left + area.right - width) / 2;
  const int top = (area.top + area.bottom - GlyphSize.cy) / 2;
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, left, top, left + width, top + GlyphSize.cy);
  DrawIconEx(dc, left - picture * width, top, Icon.get(), 0, 0, 0, nullptr, DI_NORMAL);
  RestoreDC(dc, saved);
}

// The native button would take the focus when pressed, so the mouse is followed here.
LRESULT TSpeedButton::HandleMessage(const TMessage& message) {
  switch (message.Id) {
    case WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click, and has to count as a press too.
    case WM_LBUTTONDBLCLK:
      SetCapture(Handle());
      Send(BM_SETSTATE, TRUE);
      MouseDown();
      return 0;
    case WM_MOUSEMOVE:
      if (GetCapture() == Handle()) {
        const RECT area = ClientRect();
        Send(BM_SETSTATE, PtInRect(&area, message.MousePosition()));
        return 0;
      }
      break;
    case WM_LBUTTONUP: {
      // Asked before ReleaseCapture, which sends WM_CAPTURECHANGED at once and so clears the
      // pressed state. MouseUp therefore runs before Click, and also runs without a click when the
      // capture is lost in another way.
      const bool clicked = Pressed();
      ReleaseCapture();
      if (clicked) Click();
      return 0;
    }
    case WM_CAPTURECHANGED:
      Send(BM_SETSTATE, FALSE);
      MouseUp();
      return 0;
  }
  return TBitBtn::HandleMessage(message);
}

TCheckBox::TCheckBox(TControl& parent, std::wstring name, TBounds bounds,
                     const std::wstring& caption, bool checked)
    : TCaptionControl(&parent, std::move(name), bounds, caption,
                      {WC_BUTTONW, BS_AUTOCHECKBOX | WS_TABSTOP}) {
  Send(BM_SETCHECK, checked);
}

void TCheckBox::SetChecked(bool checked) {
  if (checked == Checked()) return;
  // BM_SETCHECK sends no BN_CLICKED, so OnClick is called here. The constructor sets its first
  // state without that call.
  Send(BM_SETCHECK, checked);
  OnClick();
}

void TCheckBox::HandleCommand(int code) {
  // An automatic check box has already changed its state when this arrives, so OnClick finds the
  // new one.
  if (code == BN_CLICKED) OnClick();
}

}  // namespace vexo
