#include "ui/control_settings.h"

#include "base/failure.h"
#include "forms/containers.h"
#include "platform/files.h"
#include "platform/mem_ini_file.h"
#include "ui/class_names.h"
#include "ui/spin_edit.h"

namespace vexo {
namespace {

// Moves one component's value between it and its key.
struct TValueExchange {
  TIniSection Section;
  bool Save;

  void Number(TComponent& component) const {
    auto& edit = dynamic_cast<TNumberEdit&>(component);
    if (Save) return Section.WriteFloat(component.Name, edit.Value());
    edit.SetValue(Section.ReadFloat(component.Name, edit.Value()));
  }

  void Text(TComponent& component) const {
    auto& edit = dynamic_cast<TEdit&>(component);
    if (Save) return Section.WriteString(component.Name, edit.Text());
    edit.SetText(Section.ReadString(component.Name, edit.Text()));
  }

  void Check(TComponent& component) const {
    auto& box = dynamic_cast<THasChecked&>(component);
    if (Save) return Section.WriteBool(component.Name, box.Checked());
    box.SetChecked(Section.ReadBool(component.Name, box.Checked()));
  }

  void Index(TComponent& component) const {
    auto& list = dynamic_cast<THasItemIndex&>(component);
    if (Save) return Section.WriteInteger(component.Name, list.ItemIndex());
    const int index = Section.ReadInteger(component.Name, list.ItemIndex());
    if (!Attempt([&] { list.SetItemIndex(index); })) list.SetItemIndex(0);
  }

  void ClampedIndex(TComponent& component) const {
    if (Save) return Index(component);
    auto& list = dynamic_cast<THasItemIndex&>(component);
    const int index = Section.ReadInteger(component.Name, list.ItemIndex());
    list.SetItemIndex(std::clamp(index, -1, list.ItemCount() - 1));
  }

  void Folder(TComponent& component) const {
    auto& dialog = dynamic_cast<THasFolder&>(component);
    if (!Save) {
      dialog.InitialDir = Section.ReadString(component.Name, dialog.InitialDir);
    } else if (!dialog.FileName.empty()) {
      std::wstring folder = FolderOf(dialog.FileName);
      if (folder.ends_with(L'\\')) folder.pop_back();
      Section.WriteString(component.Name, folder);
    }
  }

  void TextOrCheck(TComponent& component) const {
    if (IsOneOf(component, {L"TEdit"})) Text(component);
    if (IsOneOf(component, {L"TCheckBox", L"TRadioButton"})) Check(component);
  }
};

bool IsExactContainer(const TControl& control) {
  if (const auto* form = dynamic_cast<const TForm*>(&control))
    return form->DerivesDirectlyFromTForm();
  return IsOneOf(control, {L"TPanel", L"TGroupBox", L"TPageControl", L"TTabSheet"});
}

template <class... TClasses>
bool InheritsFrom(const TControl& control) {
  return (... || (dynamic_cast<const TClasses*>(&control) != nullptr));
}

void WalkControls(TControl& control, bool (*isContainer)(const TControl&),
                  const std::function<void(TControl&)>& visit) {
  if (isContainer(control))
    for (TControl* child : control.Controls) WalkControls(*child, isContainer, visit);
  visit(control);
}

void StoreControlValues(TControl& root, const TValueExchange& exchange, bool includeLists) {
  WalkControls(root, IsExactContainer, [&](TControl& control) {
    exchange.TextOrCheck(control);
    if (IsOneOf(control, {L"TVexoNumericEdit"})) exchange.Number(control);
    // The two lowest tags keep a list out of the file.
    if (IsOneOf(control, {L"TComboBox", L"TComboBoxEx", L"TColorBox"}) && includeLists &&
        control.Tag > -MaxInt)
      exchange.Index(control);
  });
}

void StoreValueOf(TComponent& component, const TValueExchange& exchange,
                  TFormConfigOptions options) {
  exchange.TextOrCheck(component);
  if (IsOneOf(component, {L"TVexoSpinEdit"})) exchange.Number(component);
  if (IsOneOf(component, {L"TComboBox"}) && !options.SkipComboBoxes)
    exchange.ClampedIndex(component);
  if (IsOneOf(component, {L"TSaveDialog", L"TOpenDialog"}) &&
      (options.Save || options.RestoreDialogFolders))
    exchange.Folder(component);
}

// A form owns every control on it, whichever container holds that control.
void StoreOwnedTree(TComponent& component, const TValueExchange& exchange,
                    TFormConfigOptions options) {
  StoreValueOf(component, exchange, options);
  for (TComponent* owned : component.Components) StoreOwnedTree(*owned, exchange, options);
}

void SwitchUnit(TNumberEdit& edit, TVexoConvertType unit, int decimals) {
  using enum TVexoConvertType;
  if (!edit.EnableConvert()) return;
  if (unit != ctMM && unit != ctMM2) decimals += unit == ctM ? 3 : 2;
  edit.SetDecmail(decimals);
  edit.SetConvertType(unit);
  edit.Repaint();
}

}  // namespace

void SaveLoadFormSettings(TControl& root, const std::wstring& fileName, const std::wstring& section,
                          TSettingsAction action, bool includeLists) {
  CreateFolderPath(FolderOf(fileName));
  TIniFile file(fileName);
  StoreControlValues(root, {{file, section}, action == TSettingsAction::SettingsSave},
                     includeLists);
}

void SaveLoadFormConfig(TForm& form, TFormConfigOptions options, std::wstring fileName,
                        const std::wstring& section) {
  Attempt([&] {
    if (fileName.empty())
      fileName = L"C:\\Vexo\\Vexo6\\ini\\" + std::wstring(form.ClassName()) + L"\\config.ini";
    CreateFolderPath(FolderOf(fileName));
    TMemIniFile file(fileName);
    StoreOwnedTree(form, {{file, section.empty() ? L"Form" : section}, options.Save}, options);
    if (options.Save) file.UpdateFile();
  });
}

void SetNumericEditUnits(TControl& root, TVexoConvertType unit, int decimals) {
  WalkControls(root, IsExactContainer, [&](TControl& control) {
    if (auto* edit = dynamic_cast<TVexoNumericEdit*>(&control)) SwitchUnit(*edit, unit, decimals);
  });
}

void SetSpinEditUnits(TControl& root, TVexoConvertType unit, int decimals) {
  WalkControls(root, InheritsFrom<TForm, TPanel, TGroupBox, TPageControl, TTabSheet>,
               [&](TControl& control) {
                 if (auto* edit = dynamic_cast<TVexoSpinEdit*>(&control))
                   SwitchUnit(*edit, unit, decimals);
               });
}

}  // namespace vexo
