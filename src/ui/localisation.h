// Captions, list items and hints of a dialog from the language and hint files. Both have one
// section per dialog class, keyed by a number that is made from each component's name.
#pragma once

#include "forms/form.h"
#include "ui/catalogue.h"

namespace vexo {

inline constexpr wchar_t HintFile[] = L"c:\\Vexo\\ini\\HintAI.ini";

std::wstring ComponentNameKey(std::wstring_view name);

void LocalizeForm(TForm& form, TTextDirection direction = TTextDirection::Read);

}  // namespace vexo
