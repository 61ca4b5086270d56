#pragma once

#include "forms/buttons.h"
#include "forms/image.h"
#include "forms/lists.h"
#include "forms/text_controls.h"
#include "ui/catalogue.h"

namespace vexo {

// Where the library is installed, which need not be where it was loaded from.
std::wstring GetPluginDllPath();

class TConfFm final : public TForm {
 public:
  explicit TConfFm(const TMessageCatalogue& messages);

  // Opens the manual; with a translation file installed, at the part on language files.
  void Label3Click();

 private:
  // clang-format off
  TButton  Button1   {*this, L"Button1",    {330, 442,  75,  25}, L"OK", TModalResult::mrOk};
  TLabel   Label1    {*this, L"Label1",     {  6, 161, 399,  73}, L"", TAlignment::Center};
  TListBox ListBox1  {*this, L"ListBox1",   {  6, 355, 399,  79}};
  TButton  HelpButton{*this, L"HelpButton", { 10, 442,  75,  25}, L"Help"};
  TImage   Image4    {*this, L"Image4",     {  6,   6, 400, 150}};
  // clang-format on
};

// Commands 50 to 53.
void ShowConfigDialog(const TMessageCatalogue& messages);

}  // namespace vexo
