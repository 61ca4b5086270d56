#include "forms/image.h"

namespace vexo {

TImage::TImage(TControl& parent, std::wstring name, TBounds bounds)
    : TControl(&parent, std::move(name), bounds, {}), Canvas({bounds.Width, bounds.Height}) {}

void TImage::Paint() {
  PAINTSTRUCT paint;
  BitBlt(BeginPaint(Handle(), &paint), 0, 0, Canvas.Size.cx, Canvas.Size.cy, Canvas.Handle(), 0, 0,
         SRCCOPY);
  EndPaint(Handle(), &paint);
}

void TImage::TrackMouse() {
  if (std::exchange(MouseInside, true)) return;
  TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, Handle()};
  TrackMouseEvent(&leave);
  OnMouseEnter();
}

LRESULT TImage::HandleMessage(const TMessage& message) {
  switch (message.Id) {
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (GetCapture() == Handle()) return 0;
      SetCapture(Handle());
      MouseDown(message.MousePosition());
      return 0;
    case WM_MOUSEMOVE:
      TrackMouse();
      MouseMove(message.MousePosition());
      return 0;
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_RBUTTONUP:
      ReleaseCapture();
      return 0;
    case WM_CAPTURECHANGED:
      MouseUp();
      return 0;
    case WM_MOUSELEAVE:
      MouseInside = false;
      OnMouseLeave();
      return 0;
  }
  return TControl::HandleMessage(message);
}

}  // namespace vexo
