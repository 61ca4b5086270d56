// Form-wide operations on controls: keeping their values in INI files, under their component
// names, and switching their unit. Restoring a value runs the control's handlers.
#pragma once

#include "forms/form.h"
#include "ui/number_edit.h"

namespace vexo {

enum class TSettingsAction { SettingsLoad, SettingsSave };

// The values of `root` and all that it contains, each written at once. Throws when a write fails.
void SaveLoadFormSettings(TControl& root, const std::wstring& fileName, const std::wstring& section,
                          TSettingsAction action, bool includeLists = true);

struct TFormConfigOptions {
  bool Save = false;
  bool RestoreDialogFolders = false;
  bool SkipComboBoxes = false;
};

// The form's own configuration file, by default one named after its class. It is written whole
// or not at all, and no failure is reported.
void SaveLoadFormConfig(TForm& form, TFormConfigOptions options, std::wstring fileName = {},
                        const std::wstring& section = {});

// `decimals` is for millimetres; the larger units get more.
void SetNumericEditUnits(TControl& root, TVexoConvertType unit, int decimals);
void SetSpinEditUnits(TControl& root, TVexoConvertType unit, int decimals);

}  // namespace vexo
