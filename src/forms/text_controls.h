#pragma once

#include "forms/control.h"

namespace vexo {

enum class TAlignment : DWORD {
  Left = SS_LEFT,
  LeftNoWrap = SS_LEFTNOWORDWRAP,
  Center = SS_CENTER,
  Middle = SS_CENTER | SS_CENTERIMAGE,  // one line, centred both ways
};

// Wraps at its width, if its alignment allows; a carriage return starts a new line.
class TLabel final : public TCaptionControl {
 public:
  TLabel(TControl& parent, std::wstring name, TBounds bounds, const std::wstring& caption,
         TAlignment alignment = TAlignment::Left);
  std::wstring_view ClassName() const override { return L"TLabel"; }

  // The size of the caption when it is wrapped at the label's width.
  SIZE TextSize() const;
};

class TEdit : public TControl {
 public:
  TEdit(TControl& parent, std::wstring name, TBounds bounds, const std::wstring& text,
        DWORD style = 0);
  std::wstring_view ClassName() const override { return L"TEdit"; }

  std::wstring Text() const { return WindowText(); }
  void SetText(const std::wstring& text);  // fires OnChange when the text changes

  bool ReadOnly() const { return GetWindowLongW(Handle(), GWL_STYLE) & ES_READONLY; }
  void SetReadOnly(bool readOnly) { Send(EM_SETREADONLY, readOnly); }

  bool AllSelected() const;
  void SelectAll() { Send(EM_SETSEL, 0, -1); }

  void RewriteTexts(const TTextRewriter& rewrite) override;

  TEvent<> OnChange;

 protected:
  virtual void Change() { OnChange(); }

 private:
  void HandleCommand(int code) override;

  bool SettingText = false;
};

// The height of a line in `font`, or in the system font when that is null.
int TextHeight(HFONT font);

}  // namespace vexo
