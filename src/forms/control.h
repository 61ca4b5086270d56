// A component with a window. No exception leaves its window procedure: the text is shown instead.
#pragma once

#include <windows.h>

#include "forms/component.h"
#include "platform/handle.h"

namespace vexo {

class TForm;

inline constexpr wchar_t BackspaceKey = 8;
inline constexpr wchar_t TabKey = 9;
inline constexpr wchar_t EnterKey = 13;
inline constexpr wchar_t EscapeKey = 27;

// Pixels within the parent's client area.
struct TBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

enum class TFontStyle { Regular, Bold, StrikeOut };

struct TMessage {
  UINT Id;
  WPARAM WParam;
  LPARAM LParam;

  POINT MousePosition() const {
    return {static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))};
  }
};

// Shows the text of the exception that is being handled.
void ShowCurrentError() noexcept;

class TControl : public TComponent {
 public:
  ~TControl() override;

  HWND Handle() const { return FHandle; }
  TForm& Form();

  TBounds Bounds() const;
  void SetBounds(TBounds bounds);
  RECT ClientRect() const;
  SIZE ClientSize() const;
  void BringToFront();

  // The control's own state, whatever its containers'.
  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);

  bool CanFocus() const;
  bool Focused() const { return GetFocus() == FHandle; }
  void SetFocus();

  const std::wstring& Hint() const { return FHint; }
  void SetHint(const std::wstring& hint);

  void SetFontStyle(TFontStyle style);
  void Repaint();

  void RewriteTexts(const TTextRewriter& rewrite) override;

  TControl* const Parent;
  std::vector<TControl*> Controls;  // in tab order, which is the order of creation
  bool TabStop;
  int Tag = 0;

  TEvent<WPARAM> OnKeyDown;
  TEvent<wchar_t&> OnKeyPress;  // setting the key to 0 discards it

 protected:
  struct TWindowStyle {
    const wchar_t* Class = nullptr;  // none: a plain window in the button face colour
    DWORD Style = 0;
    DWORD ExStyle = 0;
  };

  // Only a form has no parent.
  TControl(TControl* parent, std::wstring name, TBounds bounds, TWindowStyle style);

  // Overrides pass on what they leave alone; at the end of the chain is the native control.
  virtual LRESULT HandleMessage(const TMessage& message);

  // The WM_COMMAND, WM_NOTIFY and WM_DRAWITEM that the native control sent to its parent.
  virtual void HandleCommand(int) {}
  virtual void HandleNotification(const NMHDR&) {}
  virtual void DrawItem(const DRAWITEMSTRUCT&) {}

  virtual void KeyDown(WPARAM key) { OnKeyDown(key); }
  virtual void KeyPress(wchar_t& key) { OnKeyPress(key); }

  LRESULT Send(UINT id, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return SendMessageW(FHandle, id, wParam, lParam);
  }
  template <class T>
  LRESULT Send(UINT id, WPARAM wParam, T* data) const {
    return Send(id, wParam, reinterpret_cast<LPARAM>(data));
  }

  std::wstring WindowText() const;
  HFONT Font() const { return reinterpret_cast<HFONT>(Send(WM_GETFONT)); }

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR control) noexcept;
  TControl* ChildWith(HWND window) const;
  bool Reflect(const TMessage& message);
  void ApplyEnabled();

  HWND FHandle = nullptr;
  bool FEnabled = true;
  std::wstring FHint;
  TGdiObject<HFONT> OwnFont;
};

// A control whose window text is its caption.
class TCaptionControl : public TControl, public THasCaption {
 public:
  std::wstring Caption() const override { return WindowText(); }
  void SetCaption(const std::wstring& caption) override;
  void RewriteTexts(const TTextRewriter& rewrite) override;

 protected:
  TCaptionControl(TControl* parent, std::wstring name, TBounds bounds, const std::wstring& caption,
                  TWindowStyle style);
};

class TTimer final : public TComponent {
 public:
  TTimer(TControl& owner, std::wstring name);
  ~TTimer() override { Stop(); }
  std::wstring_view ClassName() const override { return L"TTimer"; }

  void Start(UINT intervalMs) { SetTimer(Window, Id(), intervalMs, nullptr); }
  void Stop() { KillTimer(Window, Id()); }
  UINT_PTR Id() const { return reinterpret_cast<UINT_PTR>(this); }

  TEvent<> OnTimer;

 private:
  HWND Window;
};

}  // namespace vexo
