#include "forms/control.h"

#include <commctrl.h>

#include "base/failure.h"
#include "forms/form.h"
#include "platform/error.h"
#include "platform/message_box.h"
#include "platform/module.h"

namespace vexo {
namespace {

constexpr wchar_t PlainWindowClass[] = L"VexoWindow";

// The class lives exactly as long as its windows, so none is left when the library is unloaded:
// Windows refuses a second registration, and an unregistration while the class is in use.
const wchar_t* RegisterPlainWindowClass() {
  const WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW,
                              .hInstance = ThisModule(),
                              .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                              .hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                              .lpszClassName = PlainWindowClass};
  RegisterClassW(&windowClass);
  return PlainWindowClass;
}

TGdiObject<HFONT> CreateDialogFont(TFontStyle style) {
  const LOGFONTW font{.lfHeight = -11,
                      .lfWeight = style == TFontStyle::Bold ? FW_BOLD : FW_NORMAL,
                      .lfStrikeOut = style == TFontStyle::StrikeOut,
                      .lfCharSet = DEFAULT_CHARSET,
                      .lfFaceName = L"Tahoma"};
  return TGdiObject<HFONT>(CreateFontIndirectW(&font));
}

}  // namespace

void ShowCurrentError() noexcept {
  Attempt([] { ShowErrorBox(CurrentErrorText(), L"Vexo", GetActiveWindow()); });
}

TControl::TControl(TControl* parent, std::wstring name, TBounds bounds, TWindowStyle style)
    : TComponent(parent ? &parent->Form() : nullptr, std::move(name)),
      Parent(parent),
      TabStop(style.Style & WS_TABSTOP) {
  if (Parent) style.Style |= WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  FHandle = CheckCall(
      CreateWindowExW(style.ExStyle, style.Class ? style.Class : RegisterPlainWindowClass(), L"",
                      style.Style, bounds.Left, bounds.Top, bounds.Width, bounds.Height,
                      Parent ? Parent->FHandle : nullptr, nullptr, ThisModule(), nullptr),
      L"create the window", Name);
  SetWindowSubclass(FHandle, WindowProcedure, 0, reinterpret_cast<DWORD_PTR>(this));

  if (Parent) {
    Parent->Controls.push_back(this);
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(Form().OwnFont.get()));
  } else {
    OwnFont = CreateDialogFont(TFontStyle::Regular);
  }
}

TControl::~TControl() {
  if (Parent) {
    std::erase(Parent->Controls, this);
    if (Form().ActiveControl == this) Form().ActiveControl = nullptr;
  }
  if (FHandle) {
    RemoveWindowSubclass(FHandle, WindowProcedure, 0);
    DestroyWindow(FHandle);
  }
  if (!Parent) UnregisterClassW(PlainWindowClass, ThisModule());
}

TForm& TControl::Form() { return static_cast<TForm&>(Owner ? *Owner : *this); }

TControl* TControl::ChildWith(HWND window) const {
  for (TControl* child : Controls)
    if (child->FHandle == window) return child;
  return nullptr;
}

TBounds TControl::Bounds() const {
  RECT rect{};
  GetWindowRect(FHandle, &rect);
  if (Parent) MapWindowPoints(nullptr, Parent->FHandle, reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void TControl::SetBounds(TBounds bounds) {
  MoveWindow(FHandle, bounds.Left, bounds.Top, bounds.Width, bounds.Height, TRUE);
}

RECT TControl::ClientRect() const {
  RECT rect{};
  GetClientRect(FHandle, &rect);
  return rect;
}

SIZE TControl::ClientSize() const {
  const RECT rect = ClientRect();
  return {rect.right, rect.bottom};
}

void TControl::BringToFront() {
  SetWindowPos(FHandle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool TControl::Visible() const { return GetWindowLongW(FHandle, GWL_STYLE) & WS_VISIBLE; }

void TControl::SetVisible(bool visible) { ShowWindow(FHandle, visible ? SW_SHOW : SW_HIDE); }

void TControl::SetEnabled(bool enabled) {
  FEnabled = enabled;
  ApplyEnabled();
}

void TControl::ApplyEnabled() {
  bool enabled = true;
  for (const TControl* control = this; control; control = control->Parent)
    enabled = enabled && control->FEnabled;
  EnableWindow(FHandle, enabled);
  for (TControl* child : Controls) child->ApplyEnabled();
}

bool TControl::CanFocus() const { return !Parent || (Visible() && FEnabled && Parent->CanFocus()); }

void TControl::SetFocus() {
  Form().ActiveControl = this;
  if (Form().Visible()) ::SetFocus(FHandle);
}

void TControl::SetHint(const std::wstring& hint) {
  if (hint == FHint) return;
  FHint = hint;
  Form().SetTooltip(FHandle, hint);
}

void TControl::SetFontStyle(TFontStyle style) {
  TGdiObject<HFONT> font = CreateDialogFont(style);
  Send(WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
  OwnFont = std::move(font);
}

void TControl::Repaint() {
  RedrawWindow(FHandle, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void TControl::RewriteTexts(const TTextRewriter& rewrite) { SetHint(rewrite(FHint)); }

std::wstring TControl::WindowText() const {
  std::wstring text(GetWindowTextLengthW(FHandle), L'\0');
  text.resize(GetWindowTextW(FHandle, text.data(), text.size() + 1));
  return text;
}

LRESULT TControl::WindowProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR control) noexcept {
  auto& self = *reinterpret_cast<TControl*>(control);
  if (id == WM_NCDESTROY) {  // the host destroyed a window that owned this one
    RemoveWindowSubclass(window, WindowProcedure, 0);
    self.FHandle = nullptr;
    return DefSubclassProc(window, id, wParam, lParam);
  }
  try {
    return self.HandleMessage({id, wParam, lParam});
  } catch (...) {
    ShowCurrentError();
    return 0;
  }
}

// Keys are handled here and not in a message loop, because a modeless form runs in the host's.
LRESULT TControl::HandleMessage(const TMessage& message) {
  TForm& form = Form();
  WPARAM wParam = message.WParam;
  switch (message.Id) {
    case WM_KEYDOWN:
      if (Parent) form.KeyDown(wParam);
      KeyDown(wParam);
      if (wParam != VK_TAB) break;
      form.FocusNext(GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
      return 0;
    case WM_CHAR: {
      wchar_t key = wParam == TabKey ? 0 : wParam;
      if (key && Parent) form.KeyPress(key);
      if (key) KeyPress(key);
      if (!key || key == EscapeKey) return 0;
      wParam = key;
      break;
    }
    case WM_SETFOCUS:
      if (Parent) form.ActiveControl = this;
      break;
    case WM_TIMER:
      for (TComponent* component : Components) {
        const auto* timer = dynamic_cast<const TTimer*>(component);
        if (!timer || timer->Id() != wParam) continue;
        timer->OnTimer();
        return 0;
      }
      break;
    default:
      if (Reflect(message)) return 0;
  }
  return DefSubclassProc(FHandle, message.Id, wParam, message.LParam);
}

bool TControl::Reflect(const TMessage& message) {
  TControl* child = nullptr;
  if (message.Id == WM_COMMAND) {
    child = ChildWith(reinterpret_cast<HWND>(message.LParam));
    if (child) child->HandleCommand(HIWORD(message.WParam));
  } else if (message.Id == WM_NOTIFY) {
    const auto& header = *reinterpret_cast<const NMHDR*>(message.LParam);
    child = ChildWith(header.hwndFrom);
    if (child) child->HandleNotification(header);
  } else if (message.Id == WM_DRAWITEM) {
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
    child = ChildWith(item.hwndItem);
    if (child) child->DrawItem(item);
  }
  return child;
}

TCaptionControl::TCaptionControl(TControl* parent, std::wstring name, TBounds bounds,
                                 const std::wstring& caption, TWindowStyle style)
    : TControl(parent, std::move(name), bounds, style) {
  TCaptionControl::SetCaption(caption);
}

void TCaptionControl::SetCaption(const std::wstring& caption) {
  SetWindowTextW(Handle(), caption.c_str());
}

void TCaptionControl::RewriteTexts(const TTextRewriter& rewrite) {
  TControl::RewriteTexts(rewrite);
  SetCaption(rewrite(Caption()));
}

TTimer::TTimer(TControl& owner, std::wstring name)
    : TComponent(&owner, std::move(name)), Window(owner.Handle()) {}

}  // namespace vexo
