/*
 * Drives the weeding dialog and checks what it adds to the host document, and what its preview
 * draws. The expected numbers rest on a selected rectangle from 10 to 110 across and 20 to 70 up,
 * in millimetres. Applying lines or boxes only prepares a result; Apply result writes it to the
 * document, and Escape drops it. Settings outlive the dialog in both cases.
 */
#include "library/library_test.h"
#include "standin/sample_sign.h"

namespace vexo {
namespace {

using Weeding = TLibraryTest;

constexpr wchar_t Dialog[] = L"Vexo 6 - Weeding lines";

// Relies on the preview being the second control of the dialog.
TWindow PreviewOf(TWindow dialog) { return dialog.Controls().at(1); }

void ExpectPath(const standin::TItem& path, const std::vector<TNodeSimple>& expected) {
  // A failed ASSERT leaves only this helper, which is enough to keep the loop from reading past
  // the shorter path.
  ASSERT_EQ(path.Points.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(path.Points[i].X, expected[i].X, 1e-6) << i;
    EXPECT_NEAR(path.Points[i].Y, expected[i].Y, 1e-6) << i;
  }
}

TEST_F(Weeding, LinesRunFromTheShapeToTheBorder) {
  Run(WeedingCode, {{Dialog, [](TWindow dialog) {
                       dialog.After(L"Increase outward").Enter(L"5");
                       dialog.Click(L"Apply lines");
                       dialog.Click(L"Apply result");
                     }}});
  ASSERT_EQ(Host.Document().Added.size(), 1U);
  const std::vector<standin::TItem>& lines = Host.Document().Added[0].Members;
  ASSERT_EQ(lines.size(), 2U);
  // The border lies 5 outside the shape, at 115 and 5, and the lines run at mid-height, (20 + 70)
  // / 2 = 45. They stop just short of shape and border, by 0.01 on the right and 0.02 on the left.
  ExpectPath(lines[0], {{110.01, 45}, {114.99, 45}});
  ExpectPath(lines[1], {{9.98, 45}, {5.02, 45}});
}

TEST_F(Weeding, OnlyTheLastResultIsWritten) {
  Run(WeedingCode, {{Dialog, [](TWindow dialog) {
                       dialog.Click(L"Apply lines");
                       dialog.After(L"Increase box width").Enter(L"4");
                       dialog.After(L"Increase box height").Enter(L"1.5");
                       dialog.Click(L"Apply boxes");
                       dialog.Click(L"Apply result");
                     }}});
  ASSERT_EQ(Host.Document().Added.size(), 1U);
  // The boxes have replaced the lines. Each increase counts on both sides: 10 - 4 = 6 and 110 + 4
  // = 114 across, 20 - 1.5 = 18.5 and 70 + 1.5 = 71.5 up. The fifth point repeats the first to
  // close the box.
  ExpectPath(Host.Document().Added[0], {{6, 18.5}, {6, 71.5}, {114, 71.5}, {114, 18.5}, {6, 18.5}});
}

TEST_F(Weeding, EscapeWritesNothingButKeepsTheValues) {
  Run(WeedingCode, {{Dialog, [](TWindow dialog) {
                       dialog.After(L"Make shorter").Enter(L"12.7");
                       dialog.After(L"Units").Choose(L"inch");
                       dialog.Click(L"Draw bound box");
                       dialog.Click(L"Apply lines");
                       Escape(dialog);
                     }}});
  Run(WeedingCode, {{Dialog, [](TWindow dialog) {
                       // The 12.7 mm entered before come back as 12.7 / 25.4 = 0.500 inch, since
                       // the choice of unit is kept too.
                       EXPECT_EQ(dialog.After(L"Make shorter").Text(), L"0.500");
                       EXPECT_TRUE(dialog.Control(L"Draw bound box").Checked());
                       // No lines are applied in this second dialog, so a result carried over from
                       // the first would be written here and show up below.
                       dialog.Click(L"Apply result");
                     }}});
  EXPECT_THAT(Host.Document().Added, IsEmpty());
}

TEST_F(Weeding, ARefusedWriteIsReportedInTheUsersLanguage) {
  PutFile(L"C:\\Vexo\\Vexo6\\ini\\Language.ini",
          "[Language]\nBad shapes or parameters! Can not process.=Nein\n");
  Run(WeedingCode, {{Dialog,
                     [&](TWindow dialog) {
                       dialog.Click(L"Apply boxes");
                       // The documents are closed only after the boxes are prepared, so it is the
                       // write that fails.
                       Host.CloseDocuments();
                       dialog.Click(L"Apply result");
                     }},
                    {L"Nein", Press(L"OK")}});
}

TEST_F(Weeding, ThePreviewSurvivesTheDeepestZoom) {
  Host.Open(standin::SampleSign());
  for (const POINT place : {POINT{382, 203}, {47, 42}, {68, 62}, {372, 40}, {450, 320}})
    Run(WeedingCode, {{Dialog, [&](TWindow dialog) {
                         // The mouse is placed first because the wheel zooms about its position.
                         // The test has no expectation of its own: drawing has to get through 18
                         // notches at each place.
                         PreviewOf(dialog).MoveMouse(place);
                         for (int notch = 0; notch < 18; ++notch) TurnWheel(1);
                         Escape(dialog);
                       }}});
}

// The rectangle is fitted at 7.52 pixels to the millimetre, with its left edge at pixel 6.
TEST_F(Weeding, ThePreviewFollowsMouseAndWheel) {
  Run(WeedingCode, {{Dialog, [](TWindow dialog) {
                       const TWindow preview = PreviewOf(dialog);
                       // Looks for black on pixel row 200, which the left edge of the rectangle
                       // crosses.
                       const auto inked = [&](int x) { return preview.PixelAt({x, 200}) == 0; };
                       EXPECT_TRUE(inked(6));
                       preview.Drag({300, 200}, {350, 203});
                       EXPECT_FALSE(inked(6));
                       // The drag is 50 pixels to the right, so the edge moves from 6 to about 56.
                       EXPECT_TRUE(inked(55) || inked(56));

                       preview.MoveMouse({382, 203});
                       TurnWheel(-1);  // the edge, 326 pixels from the mouse, comes to 217
                       // One notch back shrinks by 1.5: 326 / 1.5 is about 217, and 382 - 217 =
                       // 165. The neighbours allow for rounding.
                       EXPECT_TRUE(inked(164) || inked(165) || inked(166));
                       Escape(dialog);
                     }}});
}

}  // namespace
}  // namespace vexo
