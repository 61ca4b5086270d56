#pragma once

#include <span>
#include <string>

#include "base/color.h"
#include "platform/handle.h"

namespace vexo {

// A bitmap in memory, with a one-pixel pen to draw on it.
class TCanvas {
 public:
  explicit TCanvas(SIZE size);

  HDC Handle() const { return Dc.get(); }
  TGdiObject<HBITMAP> CopyBitmap() const;

  void Clear() { Rectangle({0, 0, Size.cx, Size.cy}, GetSysColor(COLOR_BTNFACE)); }
  void Rectangle(const RECT& rect, TColor fill) { Rectangle(rect, fill, fill); }
  void Rectangle(const RECT& rect, TColor fill, TColor outline);

  void SetPenColor(TColor color) { SetDCPenColor(Handle(), color); }
  void FrameRect(const RECT& rect);
  void Line(POINT from, POINT to);
  void PolyBezier(std::span<const POINT> points);

  void Write(POINT position, const std::wstring& text);

  const SIZE Size;

 private:
  TGdiObject<HBITMAP> Bitmap;  // outlives the device context that it is selected into
  TOwned<HDC, DeleteDC> Dc;
};

}  // namespace vexo
