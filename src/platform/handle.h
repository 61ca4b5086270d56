// Owners of Windows handles.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace vexo {

template <auto Close>
struct TCloser {
  template <class THandle>
  void operator()(THandle handle) const {
    Close(handle);
  }
};

template <class THandle, auto Close>
using TOwned = std::unique_ptr<std::remove_pointer_t<THandle>, TCloser<Close>>;

template <class THandle>
using TGdiObject = TOwned<THandle, DeleteObject>;

// Keeps an object selected into a device context until the end of the scope.
class [[nodiscard]] TSelectedObject {
 public:
  TSelectedObject(HDC dc, HGDIOBJ object) : Dc(dc), Previous(SelectObject(dc, object)) {}
  TSelectedObject(const TSelectedObject&) = delete;
  TSelectedObject& operator=(const TSelectedObject&) = delete;
  ~TSelectedObject() { SelectObject(Dc, Previous); }

 private:
  HDC Dc;
  HGDIOBJ Previous;
};

}  // namespace vexo
