/*
 * Runs the modal dialogs on a real screen and answers them with keys, clicks and window messages,
 * then checks what the call returned. The dialog call blocks, so each test hands the driver both
 * the call and the responses to carry out while the dialog is open.
 */
#include "ui/dialogs.h"

#include "support/windows_test.h"

namespace vexo {
namespace {

using enum TModalResult;

const TMessageCatalogue Messages;

// One line of text needs a client height of 74, and each further line adds 13. The second text
// takes three lines, one for the heading and two for the wrapped sentence. Enter gives true and
// Escape false.
TEST(Dialogs, AMessageGrowsWithItsText) {
  Drive([] { EXPECT_TRUE(ShowMessageDialog(Messages, L"One line")); },
        {{L"One line", [](TWindow dialog) {
            EXPECT_EQ(dialog.Text(), L"Vexo");
            EXPECT_EQ(dialog.ClientSize().cy, 74);
            PressKey(VK_RETURN);
          }}});
  const std::wstring text =
      L"Heading\rThis second line is far too long to fit into the width of the dialog.";
  Drive([&] { EXPECT_FALSE(ShowMessageDialog(Messages, text)); },
        {{L"Heading", [](TWindow dialog) {
            EXPECT_EQ(dialog.ClientSize().cy, 74 + 2 * 13);
            dialog.Screenshot(L"message");
            Escape(dialog);
          }}});
}

// The No button gives mrCancel, the same answer as Escape, so callers cannot tell the two apart.
TEST(Dialogs, AQuestionIsAnsweredYesOnlyByYes) {
  const std::pair<TAction, TModalResult> cases[] = {
      {Press(L"Yes"), mrYes}, {Press(L"No"), mrCancel}, {Escape, mrCancel}};
  for (const auto& [action, expected] : cases) {
    TModalResult answer = mrNone;
    Drive([&] { answer = AskDialog(Messages, L"Go on?", L"Vexo", TAnswers::YesNo); },
          {{L"Go on?", action}});
    EXPECT_EQ(answer, expected);
  }
}

// The response runs again and again and tries to close the dialog each time. The captions 2 and 1
// can only be seen if those attempts fail while the button counts; once it reads OK, the dialog
// ends with mrOk.
TEST(Dialogs, NothingClosesACountdown) {
  std::vector<std::wstring> captions;
  Respond([] { EXPECT_EQ(AskDialog(Messages, L"Wait", L"Vexo", TAnswers::Ok, 2), mrOk); },
          [&](TWindow dialog) {
            const TWindow button = dialog.OfClass(L"Button");
            if (captions.empty() || captions.back() != button.Text())
              captions.push_back(button.Text());
            SendMessageW(dialog.Handle, WM_CLOSE, 0, 0);
            button.Click();
          });
  std::erase(captions, L"3");  // it may be gone by the time the dialog is on the screen
  EXPECT_THAT(captions, ElementsAre(L"2", L"1", L"OK"));
}

// The typed text replaces the old one instead of joining it. Escape gives an empty string, not the
// old text, so an empty result can mean a cancel.
TEST(Dialogs, APromptGivesItsTextOnlyAfterOk) {
  Drive([] { EXPECT_EQ(InputDialog(Messages, L"Vexo", L"Name", L"old"), L"new"); },
        {{L"Name", [](TWindow dialog) {
            dialog.Screenshot(L"prompt");
            Type(L"\tnew\t\r");
          }}});
  Drive([] { EXPECT_EQ(InputDialog(Messages, L"Vexo", L"Name", L"old"), L""); },
        {{L"Name", Escape}});
}

TEST(Dialogs, ALongPromptStaysOnItsLine) {
  const std::wstring prompt = L"A " + std::wstring(30, L'W');  // wrapping would leave only the A
  Drive([&] { InputDialog(Messages, L"Vexo", prompt, L""); },
        {{prompt, [&](TWindow dialog) {
            const auto dark = [](COLORREF color) { return GetGValue(color) < 128; };
            EXPECT_GT(dialog.Control(prompt).CountPixels(dark), 300);
            dialog.Screenshot(L"long-prompt");
            Escape(dialog);
          }}});
}

}  // namespace
}  // namespace vexo
