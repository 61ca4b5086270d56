#include "forms/canvas.h"

#include "platform/error.h"

namespace vexo {
namespace {

TGdiObject<HBITMAP> CreateSurface(SIZE size) {
  const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), size.cx, size.cy, 1, 32}};
  void* pixels = nullptr;
  return TGdiObject<HBITMAP>(
      CheckCall(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0),
                L"create a picture"));
}

}  // namespace

TCanvas::TCanvas(SIZE size)
    : Size(size),
      Bitmap(CreateSurface(size)),
      Dc(CheckCall(CreateCompatibleDC(nullptr), L"create a picture")) {
  SelectObject(Handle(), Bitmap.get());
  SelectObject(Handle(), GetStockObject(DC_PEN));
  SelectObject(Handle(), GetStockObject(DC_BRUSH));
  SelectObject(Handle(), GetStockObject(DEFAULT_GUI_FONT));
  Clear();
}

TGdiObject<HBITMAP> TCanvas::CopyBitmap() const {
  TCanvas copy(Size);
  BitBlt(copy.Handle(), 0, 0, Size.cx, Size.cy, Handle(), 0, 0, SRCCOPY);
  return std::move(copy.Bitmap);
}

void TCanvas::Rectangle(const RECT& rect, TColor fill, TColor outline) {
  SetPenColor(outline);
  SetDCBrushColor(Handle(), fill);
  ::Rectangle(Handle(), rect.left, rect.top, rect.right, rect.bottom);
}

void TCanvas::FrameRect(const RECT& rect) {
  SetDCBrushColor(Handle(), GetDCPenColor(Handle()));
  ::FrameRect(Handle(), &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void TCanvas::Line(POINT from, POINT to) {
  MoveToEx(Handle(), from.x, from.y, nullptr);
  LineTo(Handle(), to.x, to.y);
}

void TCanvas::PolyBezier(std::span<const POINT> points) {
  ::PolyBezier(Handle(), points.data(), points.size());
}

void TCanvas::Write(POINT position, const std::wstring& text) {
  TextOutW(Handle(), position.x, position.y, text.data(), text.size());
}

}  // namespace vexo
