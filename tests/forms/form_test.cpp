/*
 * Drives real windows with keys, mouse and messages, and checks what controls, forms and modal
 * loops do in answer. The tests share TSampleFm, a small form with a few controls, two of them
 * inside a group box. Where ShowModal holds the test's own flow, Drive takes a list of steps, each
 * meant for the window with the given title, and one test closes the form from a second thread.
 */
#include <future>

#include "forms/buttons.h"
#include "forms/containers.h"
#include "forms/lists.h"
#include "forms/progress.h"
#include "forms/text_controls.h"
#include "platform/module.h"
#include "support/windows_test.h"

namespace vexo {
namespace {

using enum TModalResult;

// Members are created in the order of declaration, so Group must come before the controls that
// name it as their parent. The tab test expects the focus to move in the same order.
struct TSampleFm : TForm {
  TSampleFm() : TForm({L"TSampleFm", L"Sample", {240, 160}}) { CloseOnEscape(); }

  TEdit Edit{*this, L"Edit", {10, 10, 100, 21}, L"text"};
  TGroupBox Group{*this, L"Group", {10, 35, 200, 80}, L"Group"};
  TCheckBox Check{Group, L"Check", {10, 20, 100, 17}, L"Check"};
  TComboBox Combo{Group, L"Combo", {10, 45, 100, 21}, {L"one", L"two"}};
  TButton Ok{*this, L"Ok", {10, 125, 75, 25}, L"Done", mrOk};
};

TEST(Controls, SettersFireHandlersOnlyForRealChanges) {
  TSampleFm form;
  std::string fired;
  form.Edit.OnChange = [&] { fired += 'E'; };
  form.Check.OnClick = [&] { fired += 'C'; };
  form.Combo.OnChange = [&] { fired += 'L'; };
  for (int twice = 0; twice < 2; ++twice) {
    form.Edit.SetText(L"other");
    form.Check.SetChecked(true);
    form.Combo.SetItemIndex(1);
  }
  // The second round sets the same values and fires nothing. The combo box stays silent in both,
  // since SetItemIndex does not call its handler.
  EXPECT_EQ(fired, "EC");
}

TEST(Form, TabAndEscapeWorkUnderAPlainMessageLoop) {
  auto form = std::make_unique<TSampleFm>();
  form->OnRelease = [&] { form.reset(); };
  form->Show();
  EXPECT_TRUE(form->Edit.Focused());
  PressKey(VK_TAB);
  EXPECT_TRUE(form->Check.Focused());
  PressKey(VK_TAB, VK_SHIFT);
  EXPECT_TRUE(form->Edit.Focused());

  form->Group.SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(form->Combo.Handle()));
  PressKey(VK_TAB);
  EXPECT_TRUE(form->Ok.Focused());

  PressKey(VK_ESCAPE);
  EXPECT_EQ(form, nullptr);
  WNDCLASSW windowClass;
  EXPECT_FALSE(GetClassInfoW(ThisModule(), L"VexoWindow", &windowClass));
}

TEST(Form, EscapeInAnOpenListClosesOnlyTheList) {
  TSampleFm form;
  form.Show();
  form.Combo.SetFocus();
  PressKey(VK_F4);
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(form.Visible());
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(form.Visible());
}

TEST(ComboBox, HoweverTheListClosesTheHandlerHasRunOnceForWhatItShows) {
  TSampleFm form;
  form.Show();
  std::vector<std::wstring> reported;
  form.Combo.OnChange = [&] { reported.push_back(form.Combo.Text()); };
  const auto reportsOf = [&](const std::wstring& item, const std::function<void()>& close) {
    reported.clear();
    form.Combo.SetItemIndex(0);
    TWindow(form.Combo.Handle()).PointAt(item);
    close();
    EXPECT_FALSE(SendMessageW(form.Combo.Handle(), CB_GETDROPPEDSTATE, 0, 0));
    return reported;
  };
  const auto expectShownIsReported = [&](const std::function<void()>& close) {
    const std::vector<std::wstring> reports = reportsOf(L"two", close);
    // The text is repeated ItemIndex times: index 0 expects no report, index 1 exactly one. A way
    // of closing may thus keep or drop the choice, as long as the handler agrees with what is
    // shown.
    EXPECT_EQ(reports, std::vector<std::wstring>(form.Combo.ItemIndex(), L"two"));
  };

  for (const WORD key : {VK_RETURN, VK_TAB, VK_ESCAPE, VK_F4}) {
    expectShownIsReported([&] { PressKey(key); });
    EXPECT_THAT(reportsOf(L"one", [&] { PressKey(key); }), IsEmpty());
  }
  expectShownIsReported([&] { TWindow(form.Handle()).Drag({200, 10}, {201, 10}); });
  expectShownIsReported([&] { form.Edit.SetFocus(); });

  EXPECT_THAT(reportsOf(L"two", ClickMouse), ElementsAre(L"two"));
  EXPECT_THAT(reportsOf(L"one", ClickMouse), ElementsAre(L"one"));  // applies a preset again
  EXPECT_THAT(reportsOf(L"one", [] { Type(L"t\r"); }), ElementsAre(L"two"));
}

TEST(Form, AModalFormBlocksOtherWindowsAndMayRefuseToClose) {
  TSampleFm host;
  // Both forms start with the caption Sample, so the host is renamed to keep the steps on the
  // modal one.
  host.SetCaption(L"Host");
  host.Show();
  host.Combo.SetFocus();

  TSampleFm form;
  int queries = 0;
  // Done is refused because queries is 1, and Escape passes at 2. The result must then be
  // mrCancel, with nothing left of the refused mrOk.
  form.OnCloseQuery = [&](bool& allowed) { allowed = ++queries > 1; };
  Drive([&] { EXPECT_EQ(form.ShowModal(), mrCancel); },
        {{L"Sample",
          [&](TWindow window) {
            EXPECT_FALSE(IsWindowEnabled(host.Handle()));
            window.Click(L"Done");
          }},
         {L"Sample", Escape}});
  EXPECT_TRUE(IsWindowEnabled(host.Handle()));
  EXPECT_TRUE(host.Combo.Focused());
}

TEST(Form, AnotherThreadClosesAnIdleModalForm) {
  TSampleFm form;
  form.Ok.SetFocus();  // a caret, or the mouse over a control, would keep the loop awake
  form.SetBounds({0, 0, 250, 190});
  std::promise<void> closed;
  std::future<bool> closedUnaided = std::async(std::launch::async, [&] {
    while (!form.Visible()) Sleep(10);
    Sleep(500);  // until the loop has nothing left to do
    // A sent message is handled inside the loop's wait for messages, which does not return for it,
    // so the loop must notice the close without a further message.
    SendMessageW(form.Handle(), WM_CLOSE, 0, 0);
    const auto status = closed.get_future().wait_for(std::chrono::seconds(30));
    // Wakes a loop that missed the close, so that the test fails instead of hanging.
    PostMessageW(form.Handle(), WM_NULL, 0, 0);
    return status == std::future_status::ready;
  });
  EXPECT_EQ(form.ShowModal(), mrCancel);
  closed.set_value();
  EXPECT_TRUE(closedUnaided.get());
}

TEST(Form, AFailingHandlerShowsItsTextAndTrapsNobody) {
  TSampleFm form;
  form.Ok.OnClick = [] { throw std::runtime_error("click failed"); };
  form.OnClose = [](bool&) { throw std::runtime_error("close failed"); };
  // A failing click leaves the form open for the Escape, but a failing close handler does not keep
  // it open.
  Drive([&] { EXPECT_EQ(form.ShowModal(), mrCancel); }, {{L"Sample", Press(L"Done")},
                                                         {L"click failed", Press(L"OK")},
                                                         {L"Sample", Escape},
                                                         {L"close failed", Press(L"OK")}});
}

TEST(Form, TheHostsRequestToQuitEndsAModalLoopAndStaysQueued) {
  TSampleFm form;
  form.OnShow = [] { PostQuitMessage(7); };
  EXPECT_EQ(form.ShowModal(), mrCancel);
  // GetMessageW returns 0 for WM_QUIT, whose wParam carries the 7. Had the modal loop swallowed
  // that message, this loop would wait for ever.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0)) DispatchMessageW(&message);
  EXPECT_EQ(message.wParam, 7U);
}

TEST(Form, AHintAppearsAsATooltip) {
  TSampleFm form;
  form.Check.SetHint(L"first\rsecond");
  form.Show();
  for (int x = 10; x < 100 && OpenWindows().size() < 2; ++x) {
    TWindow(form.Check.Handle()).MoveMouse({x, 8});
    Settle(700);
  }
  EXPECT_EQ(OpenWindows().front().ClassName(), TOOLTIPS_CLASSW);
}

TEST(WorkForm, WorksOnceHoweverOftenItIsActivatedAndClosesAfterAFailure) {
  struct TBusyFm : TWorkForm {
    TBusyFm() : TWorkForm({L"TBusyFm", L"Busy", {100, 50}}) {}
  } form;
  int runs = 0;
  form.Run([&] {
    ++runs;
    // Activation arrives again while the work is running and must not start it a second time.
    SendMessageW(form.Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    Settle(50);
    EXPECT_TRUE(form.Visible());
    throw std::runtime_error("failed");
  });
  EXPECT_EQ(runs, 1);
  EXPECT_THAT(OpenWindows(), IsEmpty());
}

}  // namespace
}  // namespace vexo
