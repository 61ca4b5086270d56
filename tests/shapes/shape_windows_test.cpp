#include "shapes/shape_collector.h"
#include "shapes/weeding_form.h"
#include "standin/sample_sign.h"
#include "support/cmx_builder.h"
#include "support/linked_host.h"
#include "support/windows_test.h"

namespace vexo {
namespace {

class ShapeWindows : public TLinkedHostTest {
 protected:
  void TearDown() override {
    // Imported shapes hold on to their host items, and members outlive TearDown, so they are let
    // go before the base class cleans up.
    State = {};
    TLinkedHostTest::TearDown();
  }

  void UseDialog(const std::vector<TStep>& steps) {
    Drive([&] { TWeedingLinesFm(Link, Translation, State).ShowModal(); }, steps);
  }

  void WeedSampleSign(const std::wstring& field, const std::wstring& button) {
    Host.Open(standin::SampleSign());
    RunShapeCollector(Link, Translation, State.WeedSource, TClippedArt::Ignore);
    UseDialog({{button, [&](TWindow dialog) {
                  // The order matters: the value must be in the field before the computation, and
                  // only a computed result can be applied.
                  dialog.After(field).Enter(L"3");
                  dialog.Click(button);
                  dialog.Click(L"Apply result");
                }}});
  }

  TTranslation Translation;
  TWeedingState State;
};

bool IsStruckOut(TWindow label) {
  // A control with the system font reports no font handle; the structure then stays zero and the
  // label counts as not struck out.
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(label.Handle, WM_GETFONT, 0, 0)), sizeof font,
             &font);
  return font.lfStrikeOut;
}

TEST_F(ShapeWindows, NoLineEntersALetterOfTheSampleSign) {
  WeedSampleSign(L"Increase outward", L"Apply lines");
  const std::vector<standin::TItem>& lines = Host.Document().Added.at(0).Members;
  EXPECT_EQ(lines.size(), 5U + 4 + 9);  // in each row, one more than it has pieces
  for (const standin::TItem& line : lines) {
    const TBezierNodeData from = line.Points.at(0);
    const TBezierNodeData to = line.Points.at(1);
    // Samples each line at a hundred places from 0.005 to 0.995. The ends are left out because a
    // line may end on an outline.
    for (double t = 0.005; t < 1; t += 0.01) {
      const TNodeSimple point{std::lerp(from.X, to.X, t), std::lerp(from.Y, to.Y, t)};
      for (TVexoOneShape& shape : State.WeedSource.Shape)
        EXPECT_FALSE(shape.Curve.IsPointInsideCurve(point)) << point.X << ", " << point.Y;
    }
  }
}

TEST_F(ShapeWindows, NoBoxesOverlapOnTheSampleSign) {
  WeedSampleSign(L"Increase box width", L"Apply boxes");
  std::vector<TRectDbl> boxes;
  for (const standin::TItem& path : Host.Document().Added.at(0).Members) {
    const TRectDbl box = TRectDbl::Of(path.Points);
    // Comparing with the boxes before it tests every pair once.
    for (const TRectDbl& other : boxes) EXPECT_FALSE(box.Overlaps(other));
    boxes.push_back(box);
  }
  EXPECT_EQ(boxes.size(), 4U + 3 + 8);
}

TEST_F(ShapeWindows, AFailedComputationLeavesNothingToWrite) {
  Select({});
  State.WeedSource.AddShapeLine({0, 0}, {10, 10}, TBoxUpdate::Keep);
  const TNodeSimpleArr beyondIntegers{{0, 0}, {1e9, 0}, {1e9, 5}, {0, 5}};
  UseDialog({{L"Apply boxes",
              [&](TWindow dialog) {
                // Boxes are computed first so that there is an earlier result to lose. The failure
                // with the lines must strike out both labels, and applying then writes nothing.
                dialog.Click(L"Apply boxes");
                EXPECT_FALSE(IsStruckOut(dialog.Control(L"Boxes was applied")));
                State.WeedSource.Shape[0].Curve.AddPathFromNodesArray(beyondIntegers, 1);
                dialog.Click(L"Apply lines");
                EXPECT_TRUE(IsStruckOut(dialog.Control(L"Lines was applied")));
                EXPECT_TRUE(IsStruckOut(dialog.Control(L"Boxes was applied")));
                dialog.Click(L"Apply result");
              }},
             {L"Bad shapes", Press(L"OK")}});
  EXPECT_THAT(Host.Document().Added, IsEmpty());
}

TEST_F(ShapeWindows, TheMetafileIsReadOnlyThroughAnOpenGate) {
  PutFile(CMXImportFile, CMXSample().Build());
  // The file is in place, but the collector does not read it here. Calling the reader directly,
  // with true as its last argument, does.
  RunShapeCollector(Link, Translation, State.WeedSource, TClippedArt::Ignore,
                    TShapeSource::Metafile);
  EXPECT_THAT(State.WeedSource.Shape, IsEmpty());

  Drive([&] { CollectDataFromCMX(Translation, State.WeedSource, 3, true); },
        {{L"Could not convert to curves shapes: 3", Press(L"OK")}});
  // One shape comes from each page of the sample. The 3 in the message is the number passed in.
  EXPECT_EQ(State.WeedSource.Shape.size(), 2U);

  // The first 120 bytes keep the header and the start of the first page, while the header's index
  // offset now points past the end.
  PutFile(CMXImportFile, CMXSample().Build().substr(0, 120));
  Drive([&] { CollectDataFromCMX(Translation, State.WeedSource, 0, true); },
        {{L"Check file format", Press(L"OK")}});
}

TEST_F(ShapeWindows, ALargeCurveStaysUnderTheMouseDownToTheDeepestZoom) {
  TForm form({L"TSampleFm", L"Sample", {765, 406}});
  TVexoPreviewImage image(form, L"", {0, 0, 765, 406});
  const TNodeSimpleArr arch{{0, 0}, {0, 800}, {1500, 800}, {1500, 0}};
  State.WeedSource.Shape.emplace_back().Curve.AddPathFromNodesArray(arch, 1);
  image.AddShapesToPreview(State.WeedSource, TVexoPreviewImage::TFit::Recalculate);

  for (double t = 0.03; t < 1; t += 0.09) {
    // The arch's own cubic written out: with its four nodes, x is 1500 * (3t²(1 - t) + t³) and y
    // is 800 * 3t(1 - t), so the point lies exactly on the curve.
    const TNodeSimple point{1500 * t * t * (3 - 2 * t), 2400 * t * (1 - t)};
    image.View.ReCalculateConst();
    for (int notch = 0; notch < 20; ++notch) {
      image.View.Zoom(TPreviewZoom::In);
      // Drags the point to the middle of the 765 by 406 picture after every zoom. Otherwise it
      // would soon leave the view.
      image.View.MouseDown(image.View.GetCanvasCoordinate(point));
      std::ignore = image.View.MouseMove({382, 203});
      std::ignore = image.View.MouseUp();
      image.DrawShapes();

      // Looks for black within two pixels of the middle, which leaves room for rounding to whole
      // pixels.
      int inked = 0;
      for (int x = 380; x <= 384; ++x)
        for (int y = 201; y <= 205; ++y) inked += GetPixel(image.Canvas.Handle(), x, y) == 0;
      EXPECT_GT(inked, 0) << t << " at notch " << notch;
    }
    image.DrawMarker({0, 0}, 10);  // far outside the picture
  }
}

TEST_F(ShapeWindows, AMarkerCoversItsPoint) {
  TForm form({L"TSampleFm", L"Sample", {113, 113}});
  TVexoPreviewImage image(form, L"", {0, 0, 113, 113});
  State.WeedSource.AddShapeLine({0, 0}, {100, 100}, TBoxUpdate::Keep);
  image.AddShapesToPreview(State.WeedSource, TVexoPreviewImage::TFit::Recalculate);

  constexpr COLORREF White = RGB(255, 255, 255);
  // The diagonal passes through (50, 50), which is pixel 56 of 0 to 112 both ways. The marker then
  // hides the line there, and its edge shows five pixels to the left, half its size of 10.
  EXPECT_NE(GetPixel(image.Canvas.Handle(), 56, 56), White);  // a pixel to the millimetre
  image.DrawMarker({50, 50}, 10);
  EXPECT_EQ(GetPixel(image.Canvas.Handle(), 56, 56), White);
  EXPECT_NE(GetPixel(image.Canvas.Handle(), 51, 56), White);
}

}  // namespace
}  // namespace vexo
