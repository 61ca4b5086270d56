/*
 * Tests the time and cost estimate, whose result window stays open after the command has returned.
 * Result runs the command, lets the pending messages be handled and takes the window that is then
 * active. The tests keep several results open at once, unload the library beneath one, and step in
 * while an estimate is still being made. For the last of these TWhileEstimating hooks the
 * activation of the progress window.
 */
#include "library/library_test.h"

namespace vexo {
namespace {

constexpr wchar_t ConfigFile[] = L"c:\\Vexo\\ini\\AI\\Time\\Config.ini";

// The rectangle takes 2 x 100 / V(100) + 2 x 50 / V(50) = 0.588 + 0.345 s to cut, 4 x 0.03 s to
// turn the knife and 0.15 s to lift it: 1.203 s, of which 87 % are not idle.
class Estimate : public TLibraryTest {
 protected:
  TWindow Result() {
    Call(EstimateCode);
    Settle();
    return GetActiveWindow();
  }
};

TEST_F(Estimate, TheResultLivesOnInThePanelsMessageLoop) {
  // Neither value can be read as a number, and the estimate must come out as if they were not
  // there.
  PutFile(ConfigFile, "[KESTA]\nksCost=dear\nksUD=\x01\xFF\n");
  const TWindow result = Result();
  EXPECT_TRUE(result.Shows(L"[\rCommon Time:  0h. 0m. 1s. \r\rPU/PD:  87 %]")) << result.AllTexts();
  const TWindow price = result.After(L"Cut cost");
  EXPECT_EQ(price.Text(), L"0.05");

  Type(L"9000\t");
  EXPECT_EQ(GetFocus(), price.Handle);
  Type(L"7\t");
  // Leaving the field replaces the typed 7 by the price worked out from whole seconds: 9000 x 1 /
  // 3600 = 2.5, where 1.203 s would give 3.01.
  EXPECT_EQ(price.Text(), L"2.5");
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(IsWindow(result.Handle));
}

TEST_F(Estimate, AChangedCoefficientCountsInTheNextWindowOnly) {
  const TWindow first = Result();
  Drive([&] { first.After(L"OK").Click(); }, {{L"UP koefficient",
                                               [](TWindow options) {
                                                 // The lift now takes 3661 s in place of 0.15 s:
                                                 // 1.053 + 3661 = 3662 s, which is 1 h 1 min 2 s and
                                                 // costs 3662 x 100 / 3600 = 101.72.
                                                 options.After(L"UP/DOWN speed").Enter(L"3661");
                                                 options.Click(L"OK");
                                               }},
                                              {L"next function launch", Press(L"OK")}});
  const TWindow second = Result();
  EXPECT_TRUE(second.Shows(L"1h. 1m. 2s."));
  EXPECT_EQ(second.After(L"Cut cost").Text(), L"101.72");  // at the dialog's 100 an hour

  second.Click(L"OK");
  Settle();
  EXPECT_FALSE(IsWindow(second.Handle));
  EXPECT_TRUE(first.Shows(L"0h. 0m. 1s."));
}

TEST_F(Estimate, UnloadingTakesAnOpenResultWithIt) {
  const TWindow result = Result();
  Library.reset();
  Settle(50);
  EXPECT_FALSE(IsWindow(result.Handle));
  EXPECT_EQ(Host.LiveReferences(), 0);
  // The next call loads the library again, and it works as before.
  EXPECT_TRUE(Result().Shows(L"Common Time"));
}

// The estimate is too quick for a timer, so this waits for its window's activation instead.
class TWhileEstimating {
 public:
  explicit TWhileEstimating(TAction action) { Action = std::move(action); }
  ~TWhileEstimating() { UnhookWindowsHookEx(Hook); }

 private:
  static LRESULT CALLBACK Notice(int code, WPARAM window, LPARAM) {
    const TWindow shown(reinterpret_cast<HWND>(window));
    // The progress window is told from others by its cancel button, which is sought by its
    // caption.
    if (code == HCBT_ACTIVATE && Action && FindWindowExW(shown.Handle, nullptr, nullptr, L"Отмена"))
      std::exchange(Action, nullptr)(shown);
    return 0;
  }

  // Static, since a hook procedure gets no pointer to an object; so there can be one of these at a
  // time.
  static inline TAction Action;
  HHOOK Hook = SetWindowsHookExW(WH_CBT, Notice, nullptr, GetCurrentThreadId());
};

TEST_F(Estimate, TheProgressWindowsButtonStopsIt) {
  const TWhileEstimating user([](TWindow progress) {
    // Posted and not sent: the window is just being activated, and the click has to wait until the
    // estimate handles messages.
    PostMessageW(FindWindowExW(progress.Handle, nullptr, nullptr, L"Отмена"), BM_CLICK, 0, 0);
  });
  Call(EstimateCode);
  EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(Estimate, ASecondOneInTheMiddleDoesNotDisturbTheFirst) {
  const TWhileEstimating panel([&](TWindow) {
    Select({standin::RectangleItem({0, 0, 2000, 2000})});  // 4 x 2000 / V(2000) = 20.2 s
    Call(EstimateCode);
  });
  EXPECT_TRUE(Result().Shows(L"0h. 0m. 1s."));
  // 20.2 s of cutting, 0.12 s of turning and 0.15 s of lifting are 20.47 s, shown without the
  // fraction.
  EXPECT_NO_THROW(WindowShowing(L"0h. 0m. 20s."));
}

}  // namespace
}  // namespace vexo
