// The plot dialog's preview: dragging the job, the knife's way and the large preview window.
#include "base/scoped_value.h"
#include "plot/plot_form.h"
#include "plot/preview_drawing.h"

namespace vexo {
namespace {

// A modal window with a scrollable image. ScrollBox1 is declared before Image1 because it must
// exist when the image is constructed inside it.
class TPlotPreviewFm final : public TForm {
 public:
  static constexpr TPlotPixelSize ScrollBoxSize{1000, 465};

  explicit TPlotPreviewFm(TPlotPixelSize image)
      : TForm({L"TPlotPreviewFm", L"Vexo", {1000, 501}}),
        Image1(ScrollBox1, L"Image1", {0, 0, image.Width, image.Height}) {
    CloseOnEscape();
    OnMouseWheel = [this](int delta) { ScrollBox1.ScrollByWheel(delta); };
    ScrollBox1.ScrollTo(image.Height);  // the origin is at the bottom
  }

  TScrollBox ScrollBox1{*this, L"ScrollBox1", {0, 0, ScrollBoxSize.Width, ScrollBoxSize.Height}};
  TImage Image1;
  TButton Button1{*this, L"Button1", {919, 470, 75, 25}, L"OK", TModalResult::mrOk};
};

}  // namespace

void TMarloFm4::ShowPreview(bool shown) {
  GBPreview.SetVisible(shown);
  DrawHH.SetVisible(shown);
  SpeedButton1.SetVisible(shown);
  // The right margin repeats the left one. With the preview at 550 and 320 wide, the width is 550
  // + 320 + 6 = 876, and without it 6 + 538 + 6 = 550.
  const TBounds rightmost = shown ? GBPreview.Bounds() : PageControl1.Bounds();
  SetClientSize({rightmost.Left + rightmost.Width + PageControl1.Bounds().Left, ClientSize().cy});
  PositionDXChange();
}

void TMarloFm4::PositionDXChange() {
  if (Visible() && GBPreview.Visible() && !HandlersDetached) DrawPreview(PreviewSheet);
}

TSheetView TMarloFm4::SheetView(const TImage& image) const {
  const TPreviewLayout layout = PreviewLayout();
  // Passing Drag lets the sheet length take account of a drag in progress.
  return {
      layout, SheetLength(layout, FDrawRect, Drag), {image.Canvas.Size.cx, image.Canvas.Size.cy}};
}

void TMarloFm4::DrawPreview(TImage& image) {
  const TSheetView sheet = SheetView(image);
  DrawPlotPreview(image.Canvas, sheet, {sheet, PreviewLayout(), FDrawRect}, Artwork,
                  Drag ? TPreviewDetail::Boxes : TPreviewDetail::Curves);
  image.Repaint();
}

void TMarloFm4::PreviewSheetMouseDown(POINT mouse) {
  // Keeps the starting point and placement, from which each later position is worked out.
  Drag = StartPreviewDrag({mouse.x, mouse.y}, Placement());
}

void TMarloFm4::PreviewSheetMouseMove(POINT mouse) {
  if (!Drag) return;
  // A position chosen by hand no longer matches any alignment.
  AlignCB.SetItemIndex(static_cast<int>(TAlignPreset::None));
  MoveJob(SheetView(PreviewSheet).DraggedPosition(*Drag, {mouse.x, mouse.y}));
}

void TMarloFm4::PreviewSheetMouseUp() {
  // Cleared before the redraw, so the curves come back.
  Drag.reset();
  PositionDXChange();
}

void TMarloFm4::DrawKnifeWay(TImage& image) {
  SavePlotConfig();
  // No printer needs to be chosen, since nothing is sent to one.
  if (PlotBusy || !RequireChoice(ProfileName, L"Create Profile!")) return;
  const TScopedValue busy(PlotBusy, true);
  SaveProfile(ProfileName.Text());
  ReloadParameters();

  const TSheetView sheet = SheetView(image);
  TProgressRun progress(ProgressBar1);
  const auto travels = MakeKnifeWay(
      PrepareJobOrder(Artwork, PlacedParameters(), MakeJobTransform(Placement(), JobParameters)),
      progress.Report());
  if (!travels) return ReportShiftedObjects();
  // Draws over the picture already there, so the next preview redraw removes the knife way.
  DrawTravels(image.Canvas, sheet, *travels);
  image.Repaint();
}

void TMarloFm4::ShowLargePreview() {
  TPlotPreviewFm window(LargePreviewSize(TPlotPreviewFm::ScrollBoxSize, JobParameters.MediaWidth,
                                         SheetLength(PreviewLayout(), FDrawRect)));
  DrawPreview(window.Image1);
  // Comes after the preview so that the way lies on top. If it is refused, the window still opens
  // with the plain preview.
  DrawKnifeWay(window.Image1);
  window.ShowModal();
}

}  // namespace vexo
