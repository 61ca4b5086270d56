#pragma once

#include "forms/canvas.h"
#include "forms/control.h"

namespace vexo {

// A picture that is drawn off the screen, on its canvas, and so repaints without flicker.
class TImage : public TControl {
 public:
  TImage(TControl& parent, std::wstring name, TBounds bounds);
  std::wstring_view ClassName() const override { return L"TImage"; }

  TCanvas Canvas;

  // Any button starts a drag, and every drag ends, even when something else takes the mouse.
  TEvent<POINT> OnMouseDown;
  TEvent<POINT> OnMouseMove;
  TEvent<> OnMouseUp;
  TEvent<> OnMouseEnter;
  TEvent<> OnMouseLeave;

 protected:
  LRESULT HandleMessage(const TMessage& message) override;
  virtual void MouseDown(POINT position) { OnMouseDown(position); }
  virtual void MouseMove(POINT position) { OnMouseMove(position); }
  virtual void MouseUp() { OnMouseUp(); }

 private:
  void Paint();
  void TrackMouse();

  bool MouseInside = false;
};

}  // namespace vexo
