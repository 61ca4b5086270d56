#include "ui/about_form.h"

#include <shellapi.h>

#include "platform/files.h"
#include "platform/gdi_plus.h"
#include "platform/module.h"
#include "ui/dialogs.h"
#include "ui/localisation.h"
#include "ui/translation.h"

namespace vexo {
namespace {

constexpr wchar_t ProductLine[] = L"Vexo Plotter: vinyl cutting for Adobe Illustrator CS6";
constexpr wchar_t HelpAddress[] = L"c:\\Vexo\\README.md";

}  // namespace

std::wstring GetPluginDllPath() { return L"c:\\Vexo\\VexoAICS6_Plotter.dll"; }

TConfFm::TConfFm(const TMessageCatalogue& messages) : TForm({L"TConfFm", L"Vexo", {411, 473}}) {
  CloseOnEscape();
  HelpButton.OnClick = [&messages] { ShowMessageDialog(messages, HelpAddress); };

  DrawPicture(Image4.Canvas.Handle(), ResourceBytes(L"BANNER"));
  Label1.SetCaption(std::wstring(ProductLine) + L"\r\rversion: " +
                    GetFileVersion(GetPluginDllPath()).Text());
  ListBox1.SetTabWidth(80);
  ListBox1.SetItems({L"Plot\tcuts the selection as HPGL",
                     L"Estimate\tgives the cutting time and its cost",
                     L"Weeding\tadds lines or boxes to the drawing", L"Settings\tc:\\Vexo\\ini",
                     L"Job logs\tc:\\Vexo\\logs"});
}

void TConfFm::Label3Click() {
  const wchar_t* const address = FileExists(LanguageFile)
                                     ? L"file:///c:/Vexo/README.md#settings-languages-and-logs"
                                     : L"file:///c:/Vexo/README.md";
  ShellExecuteW(Handle(), L"open", address, nullptr, nullptr, SW_SHOWNORMAL);
}

void ShowConfigDialog(const TMessageCatalogue& messages) {
  TConfFm form(messages);
  LocalizeForm(form);
  form.ShowModal();
}

}  // namespace vexo
