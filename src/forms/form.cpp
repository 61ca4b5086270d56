#include "forms/form.h"

#include <commctrl.h>

#include <algorithm>

#include "base/scoped_value.h"
#include "platform/module.h"

namespace vexo {
namespace {

constexpr DWORD FormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD FormExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
constexpr UINT ReleaseMessage = WM_APP;
constexpr int TooltipWidth = 400;

// The request to quit is the host's: it is put back for the host's own loop to find.
bool Dispatch(const MSG& message) {
  if (message.message == WM_QUIT) {
    PostQuitMessage(message.wParam);
    return false;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
}

// Unlike GetMessage, this also returns after a message that another thread has sent, whose handler
// may have closed the form.
bool HandleNextMessage() {
  MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  MSG message;
  return !PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) || Dispatch(message);
}

// Disables all other top-level windows of the thread while a form is modal, and hides the form
// only after enabling them again: otherwise Windows would activate another program.
class TModalScope {
 public:
  explicit TModalScope(HWND form) : Form(form) {
    SetWindowLongPtrW(Form, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(Active));
    EnumThreadWindows(GetCurrentThreadId(), Disable, reinterpret_cast<LPARAM>(this));
  }
  TModalScope(const TModalScope&) = delete;
  TModalScope& operator=(const TModalScope&) = delete;

  ~TModalScope() {
    for (const HWND window : Disabled) EnableWindow(window, TRUE);
    if (IsWindowVisible(Active)) {
      SetActiveWindow(Active);
      if (IsWindow(Focus)) SetFocus(Focus);
    }
    ShowWindow(Form, SW_HIDE);
  }

 private:
  static BOOL CALLBACK Disable(HWND window, LPARAM context) noexcept {
    auto& scope = *reinterpret_cast<TModalScope*>(context);
    if (window != scope.Form && IsWindowVisible(window) && IsWindowEnabled(window)) {
      scope.Disabled.push_back(window);
      EnableWindow(window, FALSE);
    }
    return TRUE;
  }

  HWND Form;
  HWND Active = GetActiveWindow();
  HWND Focus = GetFocus();
  std::vector<HWND> Disabled;
};

void CollectTabStops(const TControl& container, std::vector<TControl*>& stops) {
  for (TControl* control : container.Controls) {
    if (!control->CanFocus()) continue;
    if (control->TabStop || control->Focused()) stops.push_back(control);
    CollectTabStops(*control, stops);
  }
}

}  // namespace

void ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && Dispatch(message)) continue;
}

TForm::TForm(const TFormDesign& design)
    : TCaptionControl(nullptr, std::wstring(design.ClassName.substr(1)), {}, design.Caption,
                      {.Style = FormStyle, .ExStyle = FormExStyle}),
      Design(design) {
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  SetClientSize(design.ClientSize);
}

void TForm::SetClientSize(SIZE size) {
  RECT frame{0, 0, size.cx, size.cy};
  AdjustWindowRectEx(&frame, FormStyle, FALSE, FormExStyle);
  TBounds bounds = Bounds();
  bounds.Width = frame.right - frame.left;
  bounds.Height = frame.bottom - frame.top;
  if (!Visible()) {
    bounds.Left = (GetSystemMetrics(SM_CXSCREEN) - bounds.Width) / 2;
    bounds.Top = (GetSystemMetrics(SM_CYSCREEN) - bounds.Height) / 2;
  }
  SetBounds(bounds);
}

void TForm::Show() {
  {
    // The first activation waits until the form is on the screen, since it may start long work.
    const TScopedValue showing(Showing, true);
    SetVisible(true);
    OnShow();
    RestoreFocus();
    Repaint();
  }
  OnActivate();
}

TModalResult TForm::ShowModal() {
  if (GetCapture()) ReleaseCapture();
  const TScopedValue modal(Modal, true);
  const TModalScope scope(Handle());
  ModalResult = TModalResult::mrNone;
  Show();
  RunModalLoop();
  return ModalResult;
}

void TForm::RunModalLoop() {
  while (ModalResult == TModalResult::mrNone || !MayClose()) {
    ModalResult = TModalResult::mrNone;
    if (!Handle() || !HandleNextMessage()) {
      ModalResult = TModalResult::mrCancel;
      return;
    }
  }
}

// A handler that fails does not keep the form open, or the user could never leave it.
bool TForm::MayClose() {
  bool allowed = true;
  try {
    OnCloseQuery(allowed);
    if (allowed) OnClose(allowed);
  } catch (...) {
    ShowCurrentError();
  }
  return allowed;
}

void TForm::Close() {
  if (Modal) {
    ModalResult = TModalResult::mrCancel;
  } else if (MayClose()) {
    SetVisible(false);
    PostMessageW(Handle(), ReleaseMessage, 0, 0);
  }
}

void TForm::CloseOnEscape() {
  OnKeyPress = [this](wchar_t key) {
    if (key == EscapeKey) Close();
  };
}

LRESULT TForm::HandleMessage(const TMessage& message) {
  switch (message.Id) {
    case WM_CLOSE:
      Close();
      return 0;
    case ReleaseMessage:
      OnRelease();
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(message.WParam) == WA_INACTIVE || Showing || !Visible()) break;
      RestoreFocus();
      OnActivate();
      return 0;
    case WM_MOUSEWHEEL:
      OnMouseWheel(GET_WHEEL_DELTA_WPARAM(message.WParam));
      break;
  }
  return TCaptionControl::HandleMessage(message);
}

void TForm::RestoreFocus() {
  if (ActiveControl && ActiveControl->CanFocus()) return ActiveControl->SetFocus();
  ::SetFocus(Handle());
  FocusNext(1);
}

void TForm::FocusNext(int step) {
  std::vector<TControl*> stops;
  CollectTabStops(*this, stops);
  if (stops.empty()) return;
  if (step < 0) std::reverse(stops.begin(), stops.end());
  auto next = std::find_if(stops.begin(), stops.end(), std::mem_fn(&TControl::Focused));
  if (next == stops.end() || ++next == stops.end()) next = stops.begin();

  (*next)->SetFocus();
  Send(WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS));
  if (SendMessageW((*next)->Handle(), WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
    SendMessageW((*next)->Handle(), EM_SETSEL, 0, -1);
}

void TForm::SetTooltip(HWND control, std::wstring text) {
  if (!Tooltips) {
    Tooltips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX, 0,
                               0, 0, 0, Handle(), nullptr, ThisModule(), nullptr);
    SendMessageW(Tooltips, TTM_SETMAXTIPWIDTH, 0, TooltipWidth);
  }
  TOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE,
                 .uFlags = TTF_IDISHWND | TTF_SUBCLASS,
                 .hwnd = Handle(),
                 .uId = reinterpret_cast<UINT_PTR>(control),
                 .lpszText = text.data()};
  SendMessageW(Tooltips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (!text.empty()) SendMessageW(Tooltips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace vexo
