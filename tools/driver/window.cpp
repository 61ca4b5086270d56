/*
 * Finds windows and controls by their texts and works them in two ways: by messages sent straight
 * to a control, and by real mouse and key input. Sent messages return when the handler is done.
 * Real input only reaches the thread's queue, so SendMouse and PressKey end in Settle, which
 * dispatches it. Pixels are read from the screen through TSnapshot, so whatever covers a window is
 * seen in its place.
 */
#include "driver/window.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "platform/encoding.h"
#include "platform/gdi_plus.h"
#include "platform/handle.h"

namespace vexo::driver {
namespace {

constexpr CLSID PngEncoder{
    0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// Serves both EnumChildWindows and EnumThreadWindows; `windows` carries the address of the vector
// to fill. TRUE keeps the enumeration going.
BOOL CALLBACK CollectVisible(HWND window, LPARAM windows) {
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<TWindow>*>(windows)->push_back(window);
  return TRUE;
}

[[noreturn]] void NotFound(const std::wstring& what, const TWindow& window) {
  throw std::runtime_error(Encode(L"No \"" + what + L"\" among " + window.AllTexts(), CP_UTF8));
}

LRESULT IndexOf(const std::wstring& item, const TWindow& list, UINT findMessage) {
  // Starting at -1 searches the whole list. Combo and list boxes both answer -1 when nothing
  // matches.
  const LRESULT index =
      SendMessageW(list.Handle, findMessage, -1, reinterpret_cast<LPARAM>(item.c_str()));
  if (index < 0) NotFound(item, list);
  return index;
}

void SendKey(WORD virtualKey, DWORD flags) {
  keybd_event(virtualKey, MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC), flags, 0);
}

void SendMouse(DWORD flags, int data = 0) {
  // Without MOUSEEVENTF_ABSOLUTE the zeros are a relative distance, so the pointer stays where
  // SetCursorPos put it.
  mouse_event(flags, 0, 0, data, 0);
  Settle();
}

// A copy of what the screen shows in `area`.
struct TSnapshot {
  explicit TSnapshot(RECT area) : Size{area.right - area.left, area.bottom - area.top} {
    Settle(150);  // the screen follows the windows with a short delay
    // The negative height stores the top row first, and 32-bit pixels need no row padding. So
    // pixel (x, y) has the index y * Size.cx + x: in an area 100 wide, (3, 2) is at 203.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), Size.cx, -Size.cy, 1, 32}};
    Bitmap.reset(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS,
                                  reinterpret_cast<void**>(&Pixels), nullptr, 0));
    const TOwned<HDC, DeleteDC> memory(CreateCompatibleDC(nullptr));
    const TSelectedObject selected(memory.get(), Bitmap.get());
    const HDC screen = GetDC(nullptr);
    BitBlt(memory.get(), 0, 0, Size.cx, Size.cy, screen, area.left, area.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
  }

  COLORREF At(int index) const {
    return RGB(Pixels[index].rgbRed, Pixels[index].rgbGreen, Pixels[index].rgbBlue);
  }

  SIZE Size;
  // Points into the memory of Bitmap and is valid only as long as that lives.
  RGBQUAD* Pixels = nullptr;
  TGdiObject<HBITMAP> Bitmap;
};

}  // namespace

std::wstring TWindow::Text() const {
  std::wstring text(GetWindowTextLengthW(Handle), L'\0');
  // The length asked for beforehand may be too large, so the count really copied decides. The
  // extra 1 is for the terminator, which falls on the string's own.
  text.resize(GetWindowTextW(Handle, text.data(), text.size() + 1));
  return text;
}

std::wstring TWindow::ClassName() const {
  wchar_t name[64] = L"";
  GetClassNameW(Handle, name, std::size(name));
  return name;
}

RECT TWindow::ScreenRect() const {
  RECT rect{};
  GetWindowRect(Handle, &rect);
  return rect;
}

SIZE TWindow::ClientSize() const {
  RECT rect{};
  GetClientRect(Handle, &rect);
  // The left and top of a client rectangle are 0, so right and bottom are the size.
  return {rect.right, rect.bottom};
}

std::vector<TWindow> TWindow::Controls() const {
  std::vector<TWindow> controls;
  EnumChildWindows(Handle, CollectVisible, reinterpret_cast<LPARAM>(&controls));
  return controls;
}

std::wstring TWindow::AllTexts() const {
  // The brackets let a cue ask for a whole text: a window "About" with a button "OK" gives
  // "[About][OK]", in which "[OK]" is found.
  std::wstring texts = L'[' + Text() + L']';
  for (const TWindow& control : Controls()) texts += L'[' + control.Text() + L']';
  return texts;
}

bool TWindow::Shows(const std::wstring& text) const { return AllTexts().find(text) != text.npos; }

TWindow TWindow::Control(const std::wstring& text) const { return After(text, 0); }

TWindow TWindow::After(const std::wstring& text, std::size_t distance) const {
  const std::vector<TWindow> controls = Controls();
  // The text must match in full, and the first match with enough controls behind it wins. For a
  // label "Width" followed by its field, distance 0 gives the label and 1 the field.
  for (std::size_t i = 0; i + distance < controls.size(); ++i)
    if (controls[i].Text() == text) return controls[i + distance];
  NotFound(text, *this);
}

TWindow TWindow::OfClass(const std::wstring& className, std::size_t index) const {
  // `index` goes down only at a control of the right class, so it counts those from 0.
  for (const TWindow& control : Controls())
    if (SameText(control.ClassName(), className) && index-- == 0) return control;
  NotFound(className, *this);
}

void TWindow::Click() const { SendMessageW(Handle, BM_CLICK, 0, 0); }

void TWindow::Choose(const std::wstring& item) const {
  const bool combo = SameText(ClassName(), WC_COMBOBOXW);
  const LRESULT index = IndexOf(item, *this, combo ? CB_FINDSTRINGEXACT : LB_FINDSTRINGEXACT);
  SendMessageW(Handle, combo ? CB_SETCURSEL : LB_SETCURSEL, index, 0);
  // Setting the selection by message notifies nobody, so the parent is told here. The id is left
  // 0; the handle alone says which control it was.
  SendMessageW(GetParent(Handle), WM_COMMAND, MAKEWPARAM(0, combo ? CBN_SELCHANGE : LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(Handle));
}

void TWindow::OpenTab(int index) const {
  // Unlike TCM_SETCURSEL, this makes an ordinary tab control send its parent the notifications on
  // which pages are switched.
  SendMessageW(OfClass(WC_TABCONTROLW).Handle, TCM_SETCURFOCUS, index, 0);
}

void TWindow::Enter(const std::wstring& text) const {
  MoveMouse({2, 2});
  SetFocus(Handle);
  // Selects everything, so that the first key typed replaces the old text.
  SendMessageW(Handle, EM_SETSEL, 0, -1);
  Type(text);
}

void TWindow::MoveMouse(POINT to) const {
  ClientToScreen(Handle, &to);
  SetCursorPos(to.x, to.y);
  SendMouse(MOUSEEVENTF_MOVE);
}

void TWindow::Drag(POINT from, POINT to) const {
  MoveMouse(from);
  MouseButton(true);
  MoveMouse(to);
  MouseButton(false);
}

void TWindow::PointAt(const std::wstring& item) const {
  const LRESULT index = IndexOf(item, *this, CB_FINDSTRINGEXACT);
  // Soon after another, a click counts as a double one and opens nothing.
  for (int clicks = 0; !SendMessageW(Handle, CB_GETDROPPEDSTATE, 0, 0); ++clicks) {
    // Two clicks that leave the list closed are enough to give up.
    if (clicks == 2) NotFound(L"open list", *this);
    Drag({5, 5}, {6, 5});
  }
  COMBOBOXINFO parts{.cbSize = sizeof parts};
  GetComboBoxInfo(Handle, &parts);
  RECT row{};
  // The rectangle is in the client pixels of the list, which is a window of its own, so the mouse
  // is moved relative to that and not to the combo box.
  SendMessageW(parts.hwndList, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&row));
  TWindow(parts.hwndList).MoveMouse({row.left + 5, (row.top + row.bottom) / 2});
}

COLORREF TWindow::PixelAt(POINT position) const {
  ClientToScreen(Handle, &position);
  return TSnapshot({position.x, position.y, position.x + 1, position.y + 1}).At(0);
}

int TWindow::CountPixels(bool (*matches)(COLORREF)) const {
  // The rectangle includes the frame and caption, so their pixels are counted too.
  const TSnapshot snapshot(ScreenRect());
  int count = 0;
  for (int i = 0; i < snapshot.Size.cx * snapshot.Size.cy; ++i) count += matches(snapshot.At(i));
  return count;
}

void TWindow::Screenshot(const std::wstring& name) const {
  const TSnapshot snapshot(ScreenRect());
  // Declared before `picture` and so destroyed after it, since a GDI+ object must not outlive
  // GDI+.
  const TGdiPlus gdiPlus;
  // Fails without harm when the folder exists; if it cannot be made, Save fails below.
  CreateDirectoryW(L"screenshots", nullptr);
  Gdiplus::Bitmap picture(snapshot.Bitmap.get(), nullptr);
  if (picture.Save((L"screenshots\\" + name + L".png").c_str(), &PngEncoder, nullptr) !=
      Gdiplus::Ok)
    throw std::runtime_error("Cannot save a screenshot.");
}

void Type(const std::wstring& text) {
  for (const wchar_t c : text) {
    // The low byte is the key, and bit 0 of the high byte asks for Shift: on a US layout "A" gives
    // 0x0141, key 0x41 with Shift. The text must keep to characters that the layout has on a key
    // alone or with Shift.
    const SHORT key = VkKeyScanW(c);
    PressKey(LOBYTE(key), HIBYTE(key) & 1 ? VK_SHIFT : 0);
  }
}

void PressKey(WORD virtualKey, WORD modifier) {
  if (modifier) SendKey(modifier, 0);
  SendKey(virtualKey, 0);
  SendKey(virtualKey, KEYEVENTF_KEYUP);
  if (modifier) SendKey(modifier, KEYEVENTF_KEYUP);
  Settle();
}

void MouseButton(bool down) { SendMouse(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP); }

void ClickMouse() {
  MouseButton(true);
  MouseButton(false);
}

void TurnWheel(int notches) { SendMouse(MOUSEEVENTF_WHEEL, notches * WHEEL_DELTA); }

void Settle(DWORD milliseconds) {
  // The time is checked after the queue is emptied, so even 0 milliseconds dispatch what is
  // waiting. A message that opens a modal dialog holds this up until the dialog closes.
  for (const ULONGLONG end = GetTickCount64() + milliseconds;; Sleep(5)) {
    // The null window also lets through the thread's own timer messages, so the driver's Tick can
    // run from here.
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (GetTickCount64() >= end) return;
  }
}

std::vector<TWindow> OpenWindows() {
  std::vector<TWindow> windows;
  EnumThreadWindows(GetCurrentThreadId(), CollectVisible, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

TWindow WindowShowing(const std::wstring& text) {
  for (const TWindow& window : OpenWindows())
    if (window.Shows(text)) return window;
  throw std::runtime_error(Encode(L"No window shows \"" + text + L'"', CP_UTF8));
}

}  // namespace vexo::driver
