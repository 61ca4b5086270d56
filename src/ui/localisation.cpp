#include "ui/localisation.h"

#include <numeric>

#include "base/text.h"
#include "platform/files.h"
#include "ui/class_names.h"

namespace vexo {
namespace {

// The classes that take a hint, and the word that starts the placeholder written for each.
constexpr std::pair<std::wstring_view, const wchar_t*> HintPlaceholders[] = {
    {L"TEdit", L"Edit"},
    {L"TCheckBox", L"Check"},
    {L"TLabel", L"Label"},
    {L"TComboBox", L"Combo"},
    {L"TButton", L"Button"}};

void LocalizeItems(THasItems& list, const TIniSection& texts, const std::wstring& key, int levels,
                   TTextDirection direction) {
  for (int index = 0; const std::wstring& item : list.Items()) {
    const std::wstring itemKey = key + L'_' + std::to_wstring(index);
    list.SetItem(index, ExchangeText(texts, itemKey, item, direction));
    THasItems* const subItems = list.SubItems(index++);
    if (subItems && levels > 1) LocalizeItems(*subItems, texts, itemKey, levels - 1, direction);
  }
}

void LocalizeCaptions(TComponent& component, const TIniSection& texts, TTextDirection direction) {
  const std::wstring key = ComponentNameKey(component.Name);
  if (IsOneOf(component, {L"TGroupBox", L"TCheckBox", L"TLabel", L"TButton", L"TSpeedButton",
                          L"TRadioButton", L"TTabSheet"})) {
    auto& control = dynamic_cast<THasCaption&>(component);
    control.SetCaption(ExchangeText(texts, key, control.Caption(), direction));
  } else if (IsOneOf(component,
                     {L"TComboBox", L"TTreeView", L"TListView", L"TCheckListBox", L"TToolBar"})) {
    LocalizeItems(dynamic_cast<THasItems&>(component), texts, key, 1, direction);
  } else if (IsOneOf(component, {L"TMainMenu", L"TPopupMenu"})) {
    LocalizeItems(dynamic_cast<THasItems&>(component), texts, key, 2, direction);
  }
}

// Once there is a hint file, it alone decides the hints of everything but edits.
void LocalizeHint(TControl& control, const TIniSection& hints, bool hintFileExists) {
  std::wstring hint = hints.ReadString(ComponentNameKey(control.Name), L"");
  if (hint.empty() && (!hintFileExists || control.ClassName() == L"TEdit")) hint = control.Hint();
  std::replace(hint.begin(), hint.end(), L'#', L'\r');
  control.SetHint(hint);
}

void LocalizeHints(TForm& form, TTextDirection direction) {
  const bool hintFileExists = FileExists(HintFile);
  TIniFile file(HintFile);
  const TIniSection hints(file, std::wstring(form.ClassName()));
  for (std::size_t index = 0; index < form.Components.size(); ++index) {
    TComponent& component = *form.Components[index];
    for (const auto& [className, placeholder] : HintPlaceholders) {
      if (component.ClassName() != className) continue;
      if (direction == TTextDirection::Read) {
        LocalizeHint(dynamic_cast<TControl&>(component), hints, hintFileExists);
      } else {
        hints.WriteString(ComponentNameKey(component.Name), placeholder + std::to_wstring(index));
      }
    }
  }
}

}  // namespace

std::wstring ComponentNameKey(std::wstring_view name) {
  constexpr std::size_t PairedLength = 12;
  int key = std::accumulate(name.begin(), name.end(), static_cast<int>(name.size()));
  for (std::size_t i = 1; i < std::min(name.size(), PairedLength); i += 2)
    key += name[i - 1] * name[i];
  if (!name.empty()) key += name.front() + name.back();
  return PadIntToStr(key, 7);
}

void LocalizeForm(TForm& form, TTextDirection direction) {
  if (!form.DerivesDirectlyFromTForm()) return;
  TIniFile file(CatalogueFile);
  const TIniSection texts(file, std::wstring(form.ClassName()));
  form.SetCaption(ExchangeText(texts, L"-1", form.Caption(), direction));
  for (TComponent* component : form.Components) LocalizeCaptions(*component, texts, direction);
  LocalizeHints(form, direction);
}

}  // namespace vexo
