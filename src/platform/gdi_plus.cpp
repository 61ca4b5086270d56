#include "platform/gdi_plus.h"

#include <shlwapi.h>

#include <memory>
#include <stdexcept>

#include "platform/error.h"

namespace vexo {

TGdiPlus::TGdiPlus() {
  const Gdiplus::GdiplusStartupInput input;
  if (Gdiplus::GdiplusStartup(&Token, &input, nullptr) != Gdiplus::Ok)
    throw std::runtime_error("Cannot start GDI+.");
}

TGdiPlus::~TGdiPlus() { Gdiplus::GdiplusShutdown(Token); }

void DrawPicture(HDC dc, std::string_view bytes) {
  const TGdiPlus gdiPlus;
  const auto release = [](IStream* stream) { stream->Release(); };
  const std::unique_ptr<IStream, decltype(release)> stream(
      CheckCall(SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()),
                L"read a picture"));
  Gdiplus::Bitmap picture(stream.get());
  Gdiplus::Graphics(dc).DrawImage(&picture, 0, 0, picture.GetWidth(), picture.GetHeight());
}

}  // namespace vexo
