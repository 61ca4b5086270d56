// Whatever the user has done in the plot dialog, the cutter gets what its fields show.
#include <cstdio>
#include <random>
#include <sstream>

#include "base/text.h"
#include "library/library_test.h"
#include "library/plot_dialog.h"

namespace vexo {
namespace {

// One step of the cutter, at 40 to the millimetre.
constexpr double StepMm = 0.025;
// Shifts every point of a job by 4 steps both ways, and is taken off again before comparing.
constexpr double KnifeMarginMm = 0.1;

// A right triangle, which starts at its square corner: on the left, unless it is mirrored.
constexpr TBoundRect Artwork{.Left = 10, .Bottom = 20, .Right = 213.4, .Top = 171.7};

// A number in a field times Mm gives millimetres; Decimals is how many digits the field shows
// after the point.
struct TUnit {
  const wchar_t* Name;
  double Mm;
  int Decimals;
};

constexpr TUnit Units[] = {{L"mm", 1, 0}, {L"M", 1000, 3}, {L"inch", 25.4, 2}};

// Works the dialog at random, and keeps a record to replay by hand.
class TUser {
 public:
  // The same seed gives the same actions, so a failing run can be repeated.
  explicit TUser(int seed) : Random(seed) {}

  void Act(TWindow dialog) {
    // Entering numbers, locking and aligning need this tab; the other cases open their own.
    dialog.OpenTab(LayoutTab);
    switch (Below(10)) {
      case 0:
        return Enter(dialog, L"Position", Below(9000) / 10.0 / Unit.Mm, Unit.Decimals);
      case 1:
        // Up to 499.9 mm, which is beyond twice the artwork's size, so that the limits of the
        // scale are met too.
        return Enter(dialog, L"Size", Below(5000) / 10.0 / Unit.Mm, Unit.Decimals);
      case 2:
        return Enter(dialog, L"Scale", Below(25000) / 100.0, 2);
      case 3:
        return dialog.Click(Noted(L"lock"));
      case 4:
        // Remembered here, because later entries and the final reading of the fields depend on it.
        Unit = Units[Below(3)];
        dialog.OpenTab(AdvancedTab);
        return Pick(dialog.After(L"Units"), Unit.Name);
      case 5:
        dialog.OpenTab(PrepressTab);
        return dialog.Click(Noted(L"Mirror"));
      case 6:
        return Pick(dialog.After(L"Align"),
                    OneOf({L"Left top", L"Right bottom", L"Center", L"no"}));
      case 7:
        // The button for the knife's way is there only while the preview is open, and a drag needs
        // the preview.
        if (!dialog.Shows(L"Knife way")) dialog.Click(Noted(L"Preview"));
        Noted(L"drag");
        return PreviewOf(dialog).Drag({150, 150}, {50 + Below(200), 50 + Below(200)});
      case 8:
        dialog.OpenTab(MainTab);
        // Choosing a profile may also change mirroring, and Marks turns the rotation off, so the
        // check needs to know the last one.
        Profile = OneOf({L"Plain", L"Heat", L"Marks"});
        return Pick(dialog.After(L"Preset"), Profile);
      default:
        return dialog.Click(Noted(L"Preview"));
    }
  }

  TUnit Unit = Units[0];
  std::wstring Profile = L"Plain";
  std::wstring Record;

 private:
  // Gives 0 to limit - 1; the limit must be above zero.
  int Below(int limit) { return Random() % limit; }

  std::wstring OneOf(const std::vector<std::wstring>& texts) { return texts[Below(texts.size())]; }

  std::wstring Noted(const std::wstring& text) {
    Record += text + L"; ";
    return text;
  }

  // Sometimes with a digit more than the field shows, and sometimes tabbing on through the others.
  void Enter(TWindow dialog, const std::wstring& column, double value, int decimals) {
    // Row 1 is across the media and row 2 along it, in the second and fourth windows after the
    // heading.
    const int row = 1 + Below(2);
    Noted(column + std::to_wstring(row));
    std::wstring keys = FormatFixed(value, decimals + Below(2), L'.');
    dialog.After(column, 2 * row).Enter(Noted(keys.append(Below(4), L'\t')));
  }

  void Pick(TWindow list, const std::wstring& item) {
    list.PointAt(Noted(item));
    // An item that is pointed at can be taken with the mouse or with Enter, and both have to work.
    if (Below(2) == 0) return ClickMouse();
    PressKey(VK_RETURN);
  }

  std::mt19937 Random;
};

struct TShownJob {
  TNodeSimple Position;
  TNodeSimple Size;
  TNodeSimple Scale;
  bool Mirrored = false;
};

// Turns the fields back into millimetres, and percentages into factors. It has to run after the
// last action and before the cut, with the unit that is set then.
TShownJob ReadFields(TWindow dialog, const TUnit& unit) {
  dialog.OpenTab(PrepressTab);
  const bool mirrored = dialog.Control(L"Mirror").Checked();
  dialog.OpenTab(LayoutTab);
  const auto column = [&](const std::wstring& heading, double factor) {
    return TNodeSimple{std::stod(dialog.After(heading, 2).Text()) * factor,
                       std::stod(dialog.After(heading, 4).Text()) * factor};
  };
  return {column(L"Position", unit.Mm), column(L"Size", unit.Mm), column(L"Scale", 0.01), mirrored};
}

// In millimetres across and along the media, from the cutter's origin.
std::vector<TNodeSimple> CutPoints(const std::string& job, bool rotated) {
  std::vector<TNodeSimple> points;
  std::istringstream lines(job);
  for (std::string line; std::getline(lines, line);) {
    TNodeSimple steps;
    // Pen-up moves and other commands do not match and are skipped. The comma is there because the
    // test sets it as the separator.
    if (std::sscanf(line.c_str(), "PD%lf,%lf", &steps.X, &steps.Y) != 2) continue;
    // A rotated job has the direction along the media first. PD4,4004 becomes 4004 x 0.025 - 0.1 =
    // 100 across and 0 along.
    if (rotated) std::swap(steps.X, steps.Y);
    points.push_back({steps.X * StepMm - KnifeMarginMm, steps.Y * StepMm - KnifeMarginMm});
  }
  return points;
}

void ExpectCutAsShown(const std::string& job, bool rotated, const TShownJob& shown,
                      const TUnit& unit) {
  const std::vector<TNodeSimple> points = CutPoints(job, rotated);
  // The pen goes down for three sides, the last of which returns to the starting corner.
  ASSERT_EQ(points.size(), 3U);
  const TRectDbl cut = TRectDbl::Of(points);

  // Half of the last digit shown, and one step for the cutter's own rounding: 0.525 mm for whole
  // millimetres, 0.152 mm for hundredths of an inch.
  const double rounding = unit.Mm / std::pow(10, unit.Decimals) / 2 + StepMm;
  EXPECT_NEAR(cut.Left, shown.Position.X, rounding);
  EXPECT_NEAR(cut.Bottom, shown.Position.Y, rounding);
  EXPECT_NEAR(cut.Width(), shown.Size.X, rounding);
  EXPECT_NEAR(cut.Height(), shown.Size.Y, rounding);
  // Scales are shown to a hundredth of a percent, so a tighter limit holds here whatever the unit.
  EXPECT_NEAR(cut.Width(), Artwork.Width() * shown.Scale.X, 2 * StepMm);
  EXPECT_NEAR(cut.Height(), Artwork.Height() * shown.Scale.Y, 2 * StepMm);

  // The origin of a rotated job is on the right.
  EXPECT_EQ(points.back().X, shown.Mirrored == rotated ? cut.Left : cut.Right);
}

using PlotSequences = TLibraryTest;

TEST_F(PlotSequences, TheCutIsWhatTheFieldsShow) {
  // Stops at the first seed that fails, so that its record is the last thing reported.
  for (int seed = 0; seed < 48 && !HasFailure(); ++seed) {
    // The three lowest bits of the seed go through all eight combinations of these settings.
    const bool rotateAxis = seed & 1;
    const bool withPicture = seed & 2;
    const bool showPreview = seed & 4;
    // What the seed before has left behind must not count in this one.
    DeleteFileW(PlotConfigFile);
    PutFile(ProfilesFile,
            "[Heat]\nMirror=1\nCropMarkCB=0\n[Marks]\nMirror=0\nCropMarkCB=1\n"
            "[Plain]\nMirror=0\nCropMarkCB=0\n");
    PutFile(PrintersFile, "[COMMON]\nShowPreview=" + std::to_string(showPreview) +
                              "\n[Cutter]\nHPGLDEV=,\nRotateAxis=" + std::to_string(rotateAxis));
    const auto [left, bottom, right, top] = Artwork;
    Select({standin::PolygonItem({{left, bottom}, {right, bottom}, {left, top}},
                                 standin::TEnds::Closed)});

    TUser user(seed);
    TShownJob shown;
    std::vector<TStep> steps{{L"Print/Cut", [&](TWindow dialog) {
                                // From 1 action for the first seeds up to 16 for the last ones.
                                for (int action = 0; action <= seed / 3; ++action) user.Act(dialog);
                                shown = ReadFields(dialog, user.Unit);
                                dialog.Click(L"Print/Cut");
                              }}};
    if (withPicture) {
      Host.Document().Selection.push_back(standin::OtherItem({0, 0, 300, 300}));
      // The message about the picture appears before the dialog, so its step goes first. The
      // picture itself must not change the cut.
      steps.insert(steps.begin(), {L"Lost object", Press(L"OK")});
    }
    Run(PlotCode, steps);

    // A job with crop marks is cut unrotated, whatever the printer's settings say.
    ExpectCutAsShown(TakePrinted(), rotateAxis && user.Profile != L"Marks", shown, user.Unit);
    EXPECT_FALSE(HasFailure()) << "with seed " << seed << ": " << user.Record;
  }
}

}  // namespace
}  // namespace vexo
