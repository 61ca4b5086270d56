#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <string_view>

namespace vexo {

// Keeps GDI+ started while it lives. Windows forbids starting or stopping it during the loading
// or unloading of a library, so only a window may own one.
class TGdiPlus {
 public:
  TGdiPlus();
  TGdiPlus(const TGdiPlus&) = delete;
  TGdiPlus& operator=(const TGdiPlus&) = delete;
  ~TGdiPlus();

 private:
  ULONG_PTR Token = 0;
};

// Decodes a picture file's bytes and draws it, pixel for pixel, at the origin.
void DrawPicture(HDC dc, std::string_view bytes);

}  // namespace vexo
