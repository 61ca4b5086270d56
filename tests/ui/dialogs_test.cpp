#include "ui/dialogs.h"

#include "support/windows_test.h"

namespace vexo {
namespace {

using enum TModalResult;

const TMessageCatalogue Messages;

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

TEST(Dialogs, NothingClosesACountdown) {
  Drive([] { EXPECT_EQ(AskDialog(Messages, L"Wait", L"Vexo", TAnswers::Ok, 1), mrOk); },
        {{L"[2]", Press(L"2")}, {L"[1]", Escape}, {L"[OK]", Press(L"OK")}});
}

TEST(Dialogs, APromptGivesItsTextOnlyAfterOk) {
  Drive([] { EXPECT_EQ(InputDialog(Messages, L"Vexo", L"Name", L"old"), L"new"); },
        {{L"Name", [](TWindow dialog) {
            dialog.Screenshot(L"prompt");
            Type(L"\tnew\t\r");
          }}});
  Drive([] { EXPECT_EQ(InputDialog(Messages, L"Vexo", L"Name", L"old"), L""); },
        {{L"Name", Escape}});
}

}  // namespace
}  // namespace vexo
