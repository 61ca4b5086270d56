/*
 * Types into number fields and spin edits on a visible form and checks both the text shown and the
 * value behind it, which may differ while typing goes on. Rules shared by the two kinds of field
 * run through one template; the other tests cover units, overflow, stepping, button pictures and
 * the focus link. The form has a second edit so that the focus has somewhere else to go.
 */
#include "support/windows_test.h"
#include "ui/crash_log.h"
#include "ui/spin_edit.h"

namespace vexo {
namespace {

using enum TVexoConvertType;

template <class TField>
struct TFieldFm : TForm {
  explicit TFieldFm(const TNumberFormat& format)
      : TForm({L"TFieldFm", L"Field", {200, 80}}),
        Field(*this, L"Field", {10, 10, 90, 22}, format) {
    // Key and mouse input goes to windows on the screen, so the form is shown before a test can
    // type.
    Show();
  }

  void Enter(const std::wstring& keys) { TWindow(Field.Handle()).Enter(keys); }

  TField Field;
  TEdit Other{*this, L"Other", {10, 40, 90, 21}, L""};
};

// A number below the minimum may still grow into range, so 5 stays in the text while the value is
// already 10, and Tab then writes 10.00. Further digits cannot help when a number is above the
// maximum, or negative and below the minimum, so 250 and -7 are replaced at once. A lone minus is
// left to be completed. Stray letters, a second point and a late minus are dropped, and the
// default format takes no point at all.
template <class TField>
void ExpectTypingFollowsTheRules() {
  const struct {
    TNumberFormat Format;
    std::wstring Keys, Text;
    double Value;
  } cases[] = {
      {FloatFormat(), L"-1x2.5.-\r", L"-12.5", -12.5},
      {FloatFormat(10, 200), L"5", L"5", 10},
      {FloatFormat(10, 200), L"5\t", L"10.00", 10},
      {FloatFormat(10, 200), L"250", L"200.00", 200},
      {FloatFormat(-5, 5), L"-7", L"-5.00", -5},
      {FloatFormat(), L"1.2345\t", L"1.23", 1.23},
      {{.MinValue = 1, .MaxValue = 10}, L"-", L"-", 1},
      {{.MinValue = 1, .MaxValue = 10}, L"-3", L"1", 1},
      {{}, L"1.5", L"15", 15},
  };
  for (const auto& c : cases) {
    TFieldFm<TField> form(c.Format);
    form.Enter(c.Keys);
    EXPECT_EQ(form.Field.Text(), c.Text) << c.Keys;
    EXPECT_EQ(form.Field.Value(), c.Value) << c.Keys;
  }
}

TEST(NumericEdit, TypingFollowsTheRules) { ExpectTypingFollowsTheRules<TVexoNumericEdit>(); }
TEST(SpinEdit, TypingFollowsTheRules) { ExpectTypingFollowsTheRules<TVexoSpinEdit>(); }

// The value stays in millimetres: 2,5 inches are 63.5. 200 inches would be 5080 mm, so the value
// stops at 3000 and the text shows 3000 / 25.4. A field with a plain float format ignores the
// unit.
TEST(NumericEdit, TakesTheLocalesSeparatorAndKeepsMillimetres) {
  UseDecimalComma();
  TFieldFm<TVexoNumericEdit> form(LengthFormat(10, 3000));
  form.Field.SetConvertType(ctInch);
  form.Enter(L"2.,5");
  EXPECT_EQ(form.Field.Text(), L"2,5");
  EXPECT_DOUBLE_EQ(form.Field.Value(), 63.5);
  form.Enter(L"200");
  EXPECT_EQ(form.Field.Text(), L"118,11");
  EXPECT_EQ(form.Field.Value(), 3000);

  TFieldFm<TVexoSpinEdit> fixed(FloatFormat());
  fixed.Field.SetConvertType(ctInch);
  fixed.Enter(L"2,5");
  EXPECT_EQ(fixed.Field.Value(), 2.5);
}

// 3000000000 exceeds the largest 32-bit int, 2147483647, so the value of the first nine digits
// remains. The log folder is made first, so that a missing log means the spin edit wrote none.
// OnChange fires for all ten digits, including the one that overflows.
TEST(NumericEdit, AnOverflowIsLoggedAndLeavesTheValue) {
  CreateFolderPath(FolderOf(CrashLogFile));
  TFieldFm<TVexoSpinEdit> quiet({});
  quiet.Enter(L"3000000000");
  EXPECT_EQ(quiet.Field.Value(), 300000000);
  EXPECT_FALSE(FileExists(CrashLogFile));

  TFieldFm<TVexoNumericEdit> form({});
  int changes = 0;
  form.Field.OnChange = [&] { ++changes; };
  form.Enter(L"3000000000");
  EXPECT_EQ(form.Field.Value(), 300000000);
  EXPECT_EQ(changes, 10);
  EXPECT_THAT(ReadWholeFile(CrashLogFile),
              EndsWith("  Crash TVexoNumericEdit.Change  in  TVexoNumericEdit\r\n"));
}

TEST(SpinEdit, ArrowsAndButtonsStepWithinTheLimits) {
  TFieldFm<TVexoSpinEdit> form(FloatFormat(0, 3.5));
  PressKey(VK_UP);
  PressKey(VK_UP);
  PressKey(VK_DOWN);
  EXPECT_EQ(form.Field.Text(), L"1.00");

  form.Other.SetFocus();
  TWindow(form.Field.Button.DownButton.Handle()).Drag({5, 4}, {6, 4});
  EXPECT_EQ(form.Field.Value(), 0);
  EXPECT_TRUE(form.Field.Focused());

  // Held down, the button goes on stepping by 1 from 0, and the last step is shortened to end on
  // the limit of 3.5.
  TWindow(form.Field.Button.UpButton.Handle()).MoveMouse({5, 4});
  MouseButton(true);
  while (form.Field.Value() < 3.5) Settle(20);  // only the repeat can get it there
  MouseButton(false);
  EXPECT_EQ(form.Field.Text(), L"3.50");

  form.Field.SetReadOnly(true);
  PressKey(VK_DOWN);
  form.Enter(L"1");
  EXPECT_EQ(form.Field.Value(), 3.5);
}

TEST(SpinButton, ShowsThePictureOfItsStateAndReturnsToTheArrow) {
  TFieldFm<TVexoNumericEdit> form({});
  TVexoSpinButton pair(form, {120, 10, 30, 40});
  const auto ink = [](const TControl& half) {
    return TWindow(half.Handle()).CountPixels([](COLORREF color) { return color == 0; });
  };
  // As one picture this row has 6 dark pixels. Split in three it gives #.. for normal, ##. for
  // disabled and ### for pressed, so counting 1, 2 or 3 pixels tells which one is drawn.
  constexpr std::string_view Dots[] = {"#..##.###"};
  pair.SetUpGlyph(Dots);
  EXPECT_EQ(ink(pair.UpButton), 6);
  pair.SetUpNumGlyphs(3);
  EXPECT_EQ(ink(pair.UpButton), 1);
  TWindow(pair.UpButton.Handle()).MoveMouse({3, 3});
  MouseButton(true);
  EXPECT_EQ(ink(pair.UpButton), 3);
  MouseButton(false);
  pair.SetEnabled(false);
  EXPECT_EQ(ink(pair.UpButton), 2);
  EXPECT_EQ(ink(pair.DownButton), 1 + 3 + 5 + 7);

  // Removing the picture also sets the count back to 1, and the built-in arrow of 16 pixels
  // returns.
  pair.SetUpGlyph({});
  EXPECT_EQ(pair.UpNumGlyphs(), 1);
  EXPECT_EQ(ink(pair.UpButton), 1 + 3 + 5 + 7);
}

// Destroying an unrelated control must leave the pointer alone; destroying the one it names must
// clear it, or the button would hold a dangling pointer.
TEST(SpinButton, ForgetsAFocusControlThatHasGone) {
  TFieldFm<TVexoSpinEdit> form({});
  TControl*& focusControl = form.Field.Button.FocusControl;
  auto named = std::make_unique<TEdit>(form, L"", TBounds{}, L"");
  auto other = std::make_unique<TEdit>(form, L"", TBounds{}, L"");
  focusControl = named.get();
  other.reset();
  EXPECT_EQ(focusControl, named.get());
  named.reset();
  EXPECT_EQ(focusControl, nullptr);
}

}  // namespace
}  // namespace vexo
