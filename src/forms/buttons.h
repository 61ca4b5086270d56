#pragma once

#include <span>

#include "forms/form.h"

namespace vexo {

// A small picture as rows of equal length: '#' is black, everything else transparent.
using TGlyph = std::span<const std::string_view>;

class TButton : public TCaptionControl {
 public:
  TButton(TControl& parent, std::wstring name, TBounds bounds, const std::wstring& caption,
          TModalResult modalResult = TModalResult::mrNone);
  std::wstring_view ClassName() const override { return L"TButton"; }

  // Gives the form the button's modal result, then fires OnClick. A failure takes the result back.
  void Click();

  TModalResult ModalResult;
  TEvent<> OnClick;

 protected:
  TButton(TControl& parent, std::wstring name, TBounds bounds, DWORD style);
  void HandleCommand(int code) override;
  void KeyPress(wchar_t& key) override;
};

class TBitBtn : public TButton {
 public:
  TBitBtn(TControl& parent, std::wstring name, TBounds bounds, TGlyph glyph);
  std::wstring_view ClassName() const override { return L"TBitBtn"; }

  void SetGlyph(TGlyph glyph);

 protected:
  TBitBtn(TControl& parent, std::wstring name, TBounds bounds, TGlyph glyph, DWORD style);

  // One of the `count` pictures that lie side by side in the glyph, in the middle of `area`.
  void DrawGlyph(HDC dc, const RECT& area, int picture, int count) const;

 private:
  TOwned<HICON, DestroyIcon> Icon;
  SIZE GlyphSize{};
};

// A glyph button that never takes the focus.
class TSpeedButton : public TBitBtn {
 public:
  TSpeedButton(TControl& parent, std::wstring name, TBounds bounds, TGlyph glyph,
               DWORD style = BS_ICON)
      : TBitBtn(parent, std::move(name), bounds, glyph, style) {}
  std::wstring_view ClassName() const override { return L"TSpeedButton"; }

  // The button holds the mouse, and the mouse is over it.
  bool Pressed() const { return Send(BM_GETSTATE) & BST_PUSHED; }

  TEvent<> OnMouseDown;

 protected:
  LRESULT HandleMessage(const TMessage& message) override;
  virtual void MouseDown() { OnMouseDown(); }
  virtual void MouseUp() {}
};

class TCheckBox final : public TCaptionControl, public THasChecked {
 public:
  TCheckBox(TControl& parent, std::wstring name, TBounds bounds, const std::wstring& caption,
            bool checked = false);
  std::wstring_view ClassName() const override { return L"TCheckBox"; }

  bool Checked() const override { return Send(BM_GETCHECK) == BST_CHECKED; }
  void SetChecked(bool checked) override;  // fires OnClick when the state changes

  TEvent<> OnClick;

 private:
  void HandleCommand(int code) override;
};

}  // namespace vexo
