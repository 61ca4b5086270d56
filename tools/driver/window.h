// A window as a user meets it: found by its texts, worked with mouse and keys. Every action
// returns when the window has dealt with it, dialogs that it opens included.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace vexo::driver {

class TWindow {
 public:
  TWindow(HWND handle) : Handle(handle) {}

  std::wstring Text() const;
  std::wstring ClassName() const;
  RECT ScreenRect() const;
  SIZE ClientSize() const;
  bool Enabled() const { return IsWindowEnabled(Handle); }
  bool Checked() const { return SendMessageW(Handle, BM_GETCHECK, 0, 0); }

  // The visible controls inside, containers before what they hold.
  std::vector<TWindow> Controls() const;

  // Whether the caption or any visible control's text contains `text`.
  bool Shows(const std::wstring& text) const;
  std::wstring AllTexts() const;

  // These throw when there is no such control.
  TWindow Control(const std::wstring& text) const;
  TWindow OfClass(const std::wstring& className, std::size_t index = 0) const;
  TWindow After(const std::wstring& text, std::size_t distance = 1) const;

  void Click() const;
  void Click(const std::wstring& text) const { Control(text).Click(); }
  void Choose(const std::wstring& item) const;
  void OpenTab(int index) const;

  // Replaces the field's text with real keystrokes.
  void Enter(const std::wstring& text) const;

  // Real mouse input, in this window's client pixels.
  void MoveMouse(POINT to) const;
  void Drag(POINT from, POINT to) const;

  // Opens a drop-down list with the real mouse and rests that on an item, without clicking it.
  void PointAt(const std::wstring& item) const;

  COLORREF PixelAt(POINT position) const;
  int CountPixels(bool (*matches)(COLORREF)) const;

  // Saves "screenshots/NAME.png" under the working folder.
  void Screenshot(const std::wstring& name) const;

  HWND Handle;
};

// Real input, to whatever has the focus or lies under the mouse.
void Type(const std::wstring& text);
void PressKey(WORD virtualKey, WORD modifier = 0);
void MouseButton(bool down);
void ClickMouse();
void TurnWheel(int notches);

// Dispatches messages as a host's plain loop would, until none is left and the time has passed.
void Settle(DWORD milliseconds = 0);

// The visible top-level windows of this thread.
std::vector<TWindow> OpenWindows();

// The topmost of them that shows the text; throws when there is none.
TWindow WindowShowing(const std::wstring& text);

}  // namespace vexo::driver
