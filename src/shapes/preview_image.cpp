/*
 * Draws shapes with GDI+ into the canvas of an image control and turns mouse input into changes of
 * the view. View holds both the shapes and the pan and zoom state, and a redraw takes a fresh
 * transform from it and paints the whole picture again. DrawShapes fills the canvas and merely
 * invalidates the window, so the wheel and drag handlers call Repaint after it to keep up with the
 * hand.
 */
#include "shapes/preview_image.h"

namespace vexo {
namespace {

constexpr TColor Black = MakeColor(0, 0, 0);
constexpr TColor White = MakeColor(255, 255, 255);

Gdiplus::Color Opaque(TColor color) {
  return Gdiplus::Color(RedOf(color), GreenOf(color), BlueOf(color));
}

// Lives for one drawing pass. It copies the transform, so the pass uses one view throughout, and
// it reuses one pen and two point buffers for all paths.
class TPainter {
 public:
  TPainter(TCanvas& canvas, const TVexoPreviewTransform& transform)
      : Graphics(canvas.Handle()), Transform(transform) {
    Graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  }

  void DrawBackground(SIZE size) {
    // GDI+ draws the right and bottom edges at x + width and y + height. A canvas 765 wide needs a
    // frame of 764, or those edges would fall outside it.
    const Gdiplus::Rect frame(0, 0, size.cx - 1, size.cy - 1);
    Graphics.Clear(Opaque(White));
    Graphics.DrawRectangle(PenOf(Black, 1), frame);
  }

  void DrawBox(const TVexoPreviewPath& path) {
    const TPreviewPixelBox box = Transform.PixelBox(path);
    Graphics.DrawRectangle(PenOf(path.Color, path.PenWidth), box.Left, box.Bottom,
                           Narrow(box.Width()), Narrow(box.Height()));
  }

  void DrawCurves(const TVexoPreviewPath& path) {
    Transform.PixelChain(path, Chain);
    // DrawBeziers takes 3n + 1 points, 7 for two joined curves, so a chunk has to end where a
    // curve ends.
    ForEachBezierChunk(Chain, [&](std::span<const TPreviewPixel> chunk) {
      Points.clear();
      for (const TPreviewPixel pixel : chunk) Points.emplace_back(pixel.X, pixel.Y);
      Graphics.DrawBeziers(PenOf(path.Color, path.PenWidth), Points.data(), Points.size());
    });
  }

  void DrawMarker(TNodeSimple point, int diameter) {
    const TPreviewPixel centre = Transform.PixelOf(point);
    // Halves are whole numbers: a diameter of 7 starts 3 pixels left of and above the centre.
    const Gdiplus::Rect circle(centre.X - diameter / 2, centre.Y - diameter / 2, diameter,
                               diameter);
    const Gdiplus::SolidBrush fill(Opaque(White));
    // The fill comes first, as it would otherwise cover the inner part of the outline.
    Graphics.FillEllipse(&fill, circle);
    Graphics.DrawEllipse(PenOf(Black, 1), circle);
  }

 private:
  // Hands out the one shared pen, so the pointer keeps its colour and width just until the next
  // call.
  const Gdiplus::Pen* PenOf(TColor color, int width) {
    Pen.SetColor(Opaque(color));
    Pen.SetWidth(width);
    return &Pen;
  }

  Gdiplus::Graphics Graphics;
  Gdiplus::Pen Pen{Opaque(Black)};
  TVexoPreviewTransform Transform;
  std::vector<TPreviewPixel> Chain;
  std::vector<Gdiplus::Point> Points;
};

}  // namespace

TVexoPreviewImage::TVexoPreviewImage(TControl& parent, std::wstring name, TBounds bounds)
    : TImage(parent, std::move(name), bounds) {
  View.SetPictureSize(bounds.Width, bounds.Height);
}

// Appends to what the view already holds. A caller that wants to replace shapes must cut
// View.Shapes first, and KeepView leaves the user's pan and zoom alone.
void TVexoPreviewImage::AddShapesToPreview(const TVexoShapes& source, TFit fit) {
  AppendPreviewShapes(View.Shapes, source);
  if (fit == TFit::Recalculate) View.ReCalculateConst();
  DrawShapes();
}

// During a drag a box stands for each path. The window follows when it next gets to paint.
void TVexoPreviewImage::DrawShapes() {
  const TVexoPreviewTransform transform = View.Transform();
  const auto draw = View.Dragging() ? &TPainter::DrawBox : &TPainter::DrawCurves;
  TPainter painter(Canvas, transform);
  painter.DrawBackground(Canvas.Size);
  for (const TVexoPreviewShape& shape : View.Shapes)
    for (const TVexoPreviewPath& path : shape.Path)
      if (transform.Shows(path)) (painter.*draw)(path);
  InvalidateRect(Handle(), nullptr, FALSE);
}

// The marker is painted over the finished picture and is not stored in View, so the next
// DrawShapes wipes it out and it has to be drawn again.
void TVexoPreviewImage::DrawMarker(TNodeSimple point, int diameter) {
  if (View.Dragging()) return;
  TPainter(Canvas, View.Transform()).DrawMarker(point, diameter);
  InvalidateRect(Handle(), nullptr, FALSE);
}

void TVexoPreviewImage::Zoom(int wheelDelta) {
  // Just the sign counts: -120 and -240 both zoom out by one step.
  View.Zoom(wheelDelta < 0 ? TPreviewZoom::Out : TPreviewZoom::In);
  DrawShapes();
  Repaint();
}

void TVexoPreviewImage::SendWheel(int wheelDelta) {
  // The form passes on wheel turns from anywhere in it, so those made away from the preview are
  // dropped here.
  if (prMouseIn) Zoom(wheelDelta);
}

LRESULT TVexoPreviewImage::HandleMessage(const TMessage& message) {
  if (message.Id != WM_MOUSEWHEEL) return TImage::HandleMessage(message);
  Zoom(GET_WHEEL_DELTA_WPARAM(message.WParam));
  // Zero reports the message as handled; the base class does not see it.
  return 0;
}

void TVexoPreviewImage::MouseDown(POINT position) {
  TImage::MouseDown(position);
  View.MouseDown({position.x, position.y});
}

void TVexoPreviewImage::MouseMove(POINT position) {
  TImage::MouseMove(position);
  if (!View.MouseMove({position.x, position.y})) return;
  DrawShapes();
  Repaint();
}

void TVexoPreviewImage::MouseUp() {
  // Redraws without the drag boxes, so the curves come back once the button is up.
  if (View.MouseUp()) DrawShapes();
  TImage::MouseUp();
}

}  // namespace vexo
