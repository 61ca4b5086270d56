#include "forms/text_controls.h"

#include <commctrl.h>

#include "base/scoped_value.h"

namespace vexo {
namespace {

SIZE Measure(const std::wstring& text, HFONT font, int width) {
  const TOwned<HDC, DeleteDC> dc(CreateCompatibleDC(nullptr));
  const TSelectedObject selected(dc.get(), font ? font : GetStockObject(SYSTEM_FONT));
  RECT rect{0, 0, width, 0};
  DrawTextW(dc.get(), text.empty() ? L" " : text.c_str(), -1, &rect,
            DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS | DT_NOPREFIX);
  return {rect.right, rect.bottom};
}

}  // namespace

int TextHeight(HFONT font) { return Measure(L"0", font, SHRT_MAX).cy; }

TLabel::TLabel(TControl& parent, std::wstring name, TBounds bounds, const std::wstring& caption,
               TAlignment alignment)
    : TCaptionControl(
          &parent, std::move(name), bounds, caption,
          {WC_STATICW, static_cast<DWORD>(alignment) | SS_EDITCONTROL | SS_NOPREFIX | SS_NOTIFY}) {}

SIZE TLabel::TextSize() const { return Measure(Caption(), Font(), ClientSize().cx); }

TEdit::TEdit(TControl& parent, std::wstring name, TBounds bounds, const std::wstring& text,
             DWORD style)
    : TControl(&parent, std::move(name), bounds,
               {WC_EDITW, style | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE}) {
  SetText(text);
}

void TEdit::SetText(const std::wstring& text) {
  if (text == Text()) return;
  {
    // A multi-line edit would not report this change, so no edit's report is relied on.
    const TScopedValue setting(SettingText, true);
    SetWindowTextW(Handle(), text.c_str());
  }
  if (Focused()) Send(EM_SETSEL, text.size(), text.size());
  Change();
}

bool TEdit::AllSelected() const {
  return Send(EM_GETSEL) == MAKELRESULT(0, GetWindowTextLengthW(Handle()));
}

void TEdit::RewriteTexts(const TTextRewriter& rewrite) {
  TControl::RewriteTexts(rewrite);
  SetText(rewrite(Text()));
}

void TEdit::HandleCommand(int code) {
  if (code == EN_CHANGE && !SettingText) Change();
}

}  // namespace vexo
