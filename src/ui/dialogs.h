// The small modal dialogs: a message, a question and a one-line prompt. Esc closes each.
#pragma once

#include "forms/form.h"
#include "ui/catalogue.h"

namespace vexo {

// True when it was closed with OK.
bool ShowMessageDialog(const TMessageCatalogue& messages, const std::wstring& text);

enum class TAnswers { Ok, YesNo };

// With `seconds` above 0 the first button counts down, and until it is done nothing closes the
// dialog. No, Esc and the close box give mrCancel.
TModalResult AskDialog(const TMessageCatalogue& messages, const std::wstring& text,
                       const std::wstring& caption, TAnswers answers, int seconds = 0);

// The text as typed; empty unless the dialog was closed with OK.
std::wstring InputDialog(const TMessageCatalogue& messages, const std::wstring& caption,
                         const std::wstring& prompt, const std::wstring& defaultText);

}  // namespace vexo
