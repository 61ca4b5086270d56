#include "forms/containers.h"

#include <commctrl.h>

namespace vexo {
namespace {

constexpr int ScrollLinePixels = 20;
constexpr int WheelLines = 3;

}  // namespace

TPanel::TPanel(TControl& parent, std::wstring name, TBounds bounds, TBorder border)
    : TControl(&parent, std::move(name), bounds,
               {.Style = WS_CLIPCHILDREN,
                .ExStyle = border == TBorder::Lowered ? DWORD{WS_EX_STATICEDGE} : 0}) {}

TGroupBox::TGroupBox(TControl& parent, std::wstring name, TBounds bounds,
                     const std::wstring& caption)
    : TCaptionControl(&parent, std::move(name), bounds, caption,
                      {WC_BUTTONW, BS_GROUPBOX | WS_CLIPCHILDREN}) {}

// A native group box is only a frame; as a container it has to paint its inside and be solid.
LRESULT TGroupBox::HandleMessage(const TMessage& message) {
  switch (message.Id) {
    case WM_ERASEBKGND: {
      const RECT area = ClientRect();
      return FillRect(reinterpret_cast<HDC>(message.WParam), &area,
                      GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_NCHITTEST:
      return HTCLIENT;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return 0;
  }
  return TCaptionControl::HandleMessage(message);
}

TBevel::TBevel(TControl& parent, std::wstring name, TBounds bounds)
    : TControl(&parent, std::move(name), bounds, {WC_STATICW, SS_ETCHEDFRAME}) {}

TPageControl::TPageControl(TControl& parent, std::wstring name, TBounds bounds)
    : TControl(&parent, std::move(name), bounds, {WC_TABCONTROLW, WS_CLIPCHILDREN | WS_TABSTOP}) {}

TBounds TPageControl::AddTab() {
  const TCITEMW tab{};
  Send(TCM_INSERTITEMW, Controls.size(), &tab);
  RECT area = ClientRect();
  Send(TCM_ADJUSTRECT, FALSE, &area);
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

void TPageControl::HandleNotification(const NMHDR& header) {
  if (header.code != TCN_SELCHANGE) return;
  SetFocus();  // a field on the old page must not keep the keyboard
  const TControl* const active = Controls.at(Send(TCM_GETCURSEL));
  for (TControl* sheet : Controls) sheet->SetVisible(sheet == active);
}

TTabSheet::TTabSheet(TPageControl& pages, std::wstring name, const std::wstring& caption)
    : TCaptionControl(&pages, std::move(name), pages.AddTab(), caption, {.Style = WS_CLIPCHILDREN}),
      Index(pages.Controls.size() - 1) {
  SetCaption(caption);
  SetVisible(Index == 0);
}

void TTabSheet::SetCaption(const std::wstring& caption) {
  TCaptionControl::SetCaption(caption);
  const TCITEMW tab{.mask = TCIF_TEXT, .pszText = const_cast<wchar_t*>(caption.c_str())};
  SendMessageW(Parent->Handle(), TCM_SETITEMW, Index, reinterpret_cast<LPARAM>(&tab));
}

TScrollBox::TScrollBox(TControl& parent, std::wstring name, TBounds bounds)
    : TControl(&parent, std::move(name), bounds,
               {.Style = WS_CLIPCHILDREN | WS_VSCROLL, .ExStyle = WS_EX_STATICEDGE}) {}

void TScrollBox::ScrollTo(int position) {
  TControl& child = *Controls.at(0);
  TBounds bounds = child.Bounds();
  const SCROLLINFO range{.cbSize = sizeof range,
                         .fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL,
                         .nMax = bounds.Height - 1,
                         .nPage = static_cast<UINT>(ClientSize().cy),
                         .nPos = position};
  bounds.Top = -SetScrollInfo(Handle(), SB_VERT, &range, TRUE);
  child.SetBounds(bounds);
}

void TScrollBox::ScrollByWheel(int wheelDelta) {
  ScrollTo(GetScrollPos(Handle(), SB_VERT) -
           wheelDelta * WheelLines * ScrollLinePixels / WHEEL_DELTA);
}

int TScrollBox::RequestedPosition(int request) const {
  SCROLLINFO bar{.cbSize = sizeof bar, .fMask = SIF_ALL};
  GetScrollInfo(Handle(), SB_VERT, &bar);
  switch (request) {
    case SB_LINEUP:
      return bar.nPos - ScrollLinePixels;
    case SB_LINEDOWN:
      return bar.nPos + ScrollLinePixels;
    case SB_PAGEUP:
      return bar.nPos - bar.nPage;
    case SB_PAGEDOWN:
      return bar.nPos + bar.nPage;
    case SB_THUMBTRACK:
      return bar.nTrackPos;
    case SB_TOP:
      return 0;
    case SB_BOTTOM:
      return bar.nMax;
  }
  return bar.nPos;
}

LRESULT TScrollBox::HandleMessage(const TMessage& message) {
  if (message.Id != WM_VSCROLL) return TControl::HandleMessage(message);
  ScrollTo(RequestedPosition(LOWORD(message.WParam)));
  return 0;
}

}  // namespace vexo
