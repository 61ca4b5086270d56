#include "ui/spin_edit.h"

#include <algorithm>

#include "base/text.h"

namespace vexo {

// Only a multi-line edit lets its formatting rectangle leave room for the buttons.
TVexoSpinEdit::TVexoSpinEdit(TControl& parent, std::wstring name, TBounds bounds,
                             const TNumberFormat& format)
    : TNumberEdit(parent, std::move(name), bounds, format, ES_MULTILINE | WS_CLIPCHILDREN) {
  Button.FocusControl = this;
  Button.OnUpClick = [this] { UpClick(); };
  Button.OnDownClick = [this] { DownClick(); };
  FitButton();
  SetValue(0);
}

void TVexoSpinEdit::HideSpin() {
  Button.SetVisible(false);
  FitEditRect();
}

void TVexoSpinEdit::Step(double change) {
  if (ReadOnly()) {
    MessageBeep(MB_OK);
  } else {
    SetValue(Value() + change);
  }
}

int TVexoSpinEdit::ParseInteger(const std::wstring& text) const {
  const std::optional<int> number = vexo::ParseInteger(text);
  return number ? *number : Trunc(Value());
}

int TVexoSpinEdit::MinEditHeight() const {
  const int textHeight = TextHeight(Font());
  return textHeight + std::min(TextHeight(nullptr), textHeight) / 4 +
         4 * GetSystemMetrics(SM_CYBORDER) + 2;
}

void TVexoSpinEdit::FitButton() {
  const TBounds edit = Bounds();
  if (edit.Height < MinEditHeight())
    return SetBounds({edit.Left, edit.Top, edit.Width, MinEditHeight()});
  const int width = Button.Bounds().Width;
  Button.SetBounds({edit.Width - width - 5, 0, width, edit.Height - 5});
  FitEditRect();
}

void TVexoSpinEdit::FitEditRect() {
  const int buttonWidth = Button.Visible() ? Button.Bounds().Width : 0;
  const RECT text{0, 0, ClientSize().cx - buttonWidth - 2, ClientSize().cy + 1};
  Send(EM_SETRECTNP, 0, &text);
}

void TVexoSpinEdit::KeyDown(WPARAM key) {
  if (key == VK_UP) UpClick();
  if (key == VK_DOWN) DownClick();
  TNumberEdit::KeyDown(key);
}

void TVexoSpinEdit::KeyPress(wchar_t& key) {
  if (IsValidChar(key)) return TNumberEdit::KeyPress(key);
  key = 0;
  MessageBeep(MB_OK);
}

LRESULT TVexoSpinEdit::HandleMessage(const TMessage& message) {
  switch (message.Id) {
    case WM_PASTE:
    case WM_CUT:
      if (!EditorEnabled || ReadOnly()) return 0;
      break;
    case WM_MOUSEWHEEL:  // a multi-line edit would keep it from the form
      return DefWindowProcW(Handle(), message.Id, message.WParam, message.LParam);
    case WM_SETFOCUS:
      if (AutoSelect && GetKeyState(VK_LBUTTON) >= 0) SelectAll();
      break;
  }
  const LRESULT result = TNumberEdit::HandleMessage(message);
  if (message.Id == WM_SIZE) FitButton();
  if (message.Id == WM_PAINT) Button.Repaint();  // a native edit paints over its children
  if (message.Id == WM_KILLFOCUS && CheckValue(Value()) != Value()) SetValue(Value());
  return result;
}

}  // namespace vexo
