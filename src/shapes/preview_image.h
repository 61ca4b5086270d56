#pragma once

#include "forms/image.h"
#include "platform/gdi_plus.h"
#include "shapes/core/preview_view.h"

namespace vexo {

// Shapes with anti-aliased strokes. Dragging pans the view, and the wheel zooms it.
class TVexoPreviewImage final : public TImage {
 public:
  TVexoPreviewImage(TControl& parent, std::wstring name, TBounds bounds);
  std::wstring_view ClassName() const override { return L"TVexoPreviewImage"; }

  enum class TFit { KeepView, Recalculate };
  void AddShapesToPreview(const TVexoShapes& source, TFit fit);

  void DrawShapes();
  void DrawMarker(TNodeSimple point, int diameter);

  // For a wheel that was turned while another control had the focus.
  void SendWheel(int wheelDelta);

  TVexoPreviewView View;
  bool prMouseIn = false;

 private:
  LRESULT HandleMessage(const TMessage& message) override;
  void MouseDown(POINT position) override;
  void MouseMove(POINT position) override;
  void MouseUp() override;
  void Zoom(int wheelDelta);

  TGdiPlus GdiPlus;
};

}  // namespace vexo
