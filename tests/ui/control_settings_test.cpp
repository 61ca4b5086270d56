/*
 * Checks how a form's control values travel to and from ini files by two routes. The settings
 * route takes a file, a section and a direction from the caller; the config route finds its file
 * by the form's class name and also covers spin edits and dialog folders. One sample form, with
 * controls nested in a group and in a panel of an unfamiliar class, shows which controls each
 * route reaches.
 */
#include "ui/control_settings.h"

#include "forms/buttons.h"
#include "forms/containers.h"
#include "forms/lists.h"
#include "support/windows_test.h"
#include "ui/spin_edit.h"

namespace vexo {
namespace {

using enum TSettingsAction;

constexpr wchar_t SettingsFile[] = L"c:\\Vexo\\deep\\er\\settings.ini";
constexpr wchar_t ConfigFile[] = L"C:\\Vexo\\Vexo6\\ini\\TSampleFm\\config.ini";

// The class name is what sets this panel apart from a plain TPanel, so it shows which walks over
// the controls enter a container they do not know by name.
struct TFancyPanel : TPanel {
  using TPanel::TPanel;
  std::wstring_view ClassName() const override { return L"TFancyPanel"; }
};

struct TOpenDialog : TComponent, THasFolder {
  using TComponent::TComponent;
  std::wstring_view ClassName() const override { return L"TOpenDialog"; }
};

// Containers are declared before the controls inside them, because members are built in this order
// and each control is given its parent.
struct TSampleFm : TForm {
  TSampleFm() : TForm({L"TSampleFm", L"Sample", {200, 100}}) {}

  TGroupBox Group{*this, L"Group", {}, L""};
  TVexoNumericEdit Length{Group, L"Length", {}, LengthFormat(0, 100), 25.4};
  TCheckBox Check{Group, L"Check", {}, L"", true};
  TEdit Edit{*this, L"Edit", {}, L"IN;"};
  TComboBox List{*this, L"List", {}, {L"a", L"b", L"c"}, 1};
  TFancyPanel Fancy{*this, L"Fancy", {}};
  TVexoNumericEdit Hidden{Fancy, L"Hidden", {}, LengthFormat(0, 100), 1};
  TVexoSpinEdit Spin{Fancy, L"Spin", {}, LengthFormat(0, 10)};
  TOpenDialog Open{this, L"Open"};
};

// Length shows 1,00 inch but is stored as 25,4 mm. The unit change reaches Spin inside the fancy
// panel but not Hidden, and neither of them is written to the settings file.
TEST(FormSettings, SavesBaseUnitsInTheLocalesFormAndCreatesTheFolder) {
  UseDecimalComma();
  TSampleFm form;
  SetNumericEditUnits(form, TVexoConvertType::ctInch, 0);
  SetSpinEditUnits(form, TVexoConvertType::ctM, 1);
  EXPECT_EQ(form.Length.Text(), L"1,00");
  EXPECT_EQ(form.Hidden.Koef(), 1);
  EXPECT_EQ(form.Spin.Text(), L"0,0000");

  SaveLoadFormSettings(form, SettingsFile, L"S", SettingsSave);
  EXPECT_EQ(ReadWholeFile(SettingsFile), "[S]\r\nLength=25,4\r\nCheck=1\r\nEdit=IN;\r\nList=1\r\n");
}

// With the default decimal point, 0,35 does not parse, nor do yes and 1.5 in their fields, so the
// old values stay. In the good section 500 is limited to 100, 0x2 is read as hexadecimal, and an
// empty Edit entry counts as a value and clears the text.
TEST(FormSettings, RestoresWhatParsesAndKeepsTheRest) {
  PutFile(
      SettingsFile,
      "[Good]\nLength=500\nCheck=0\nEdit=\nList=0x2\n[Bad]\nLength=0,35\nCheck=yes\nList=1.5\n");
  TSampleFm form;
  for (const wchar_t* section : {L"Missing", L"Bad"}) {
    SaveLoadFormSettings(form, SettingsFile, section, SettingsLoad);
    EXPECT_EQ(form.Length.Value(), 25.4);
    EXPECT_TRUE(form.Check.Checked());
    EXPECT_EQ(form.List.ItemIndex(), 1);
  }
  SaveLoadFormSettings(form, SettingsFile, L"Good", SettingsLoad);
  EXPECT_EQ(form.Length.Value(), 100);
  EXPECT_FALSE(form.Check.Checked());
  EXPECT_EQ(form.Edit.Text(), L"");
  EXPECT_EQ(form.List.ItemIndex(), 2);
}

// Spin is limited to 10 and List to its last index, 2. Saving rewrites known keys in place, adds
// new ones at the end of the section and leaves other sections alone.
TEST(FormConfig, RestoresWithinLimitsAndKeepsWhatIsNotItsOwn) {
  PutFile(ConfigFile, "[Form]\r\nSpin=99\r\nList=7\r\nOpen=d:\\art\r\n\r\n[Other]\r\nKey=1\r\n");
  TSampleFm form;
  SaveLoadFormConfig(form, {.RestoreDialogFolders = true});
  EXPECT_EQ(form.Open.InitialDir, L"d:\\art");
  SaveLoadFormConfig(form, {.Save = true});
  EXPECT_EQ(ReadWholeFile(ConfigFile),
            "[Form]\r\nSpin=10\r\nList=2\r\nOpen=d:\\art\r\nCheck=1\r\nEdit=IN;\r\n\r\n"
            "[Other]\r\nKey=1\r\n");

  // The folder of a chosen file takes precedence over InitialDir when the dialog's folder is
  // saved.
  form.Open.FileName = L"e:\\signs\\a.ai";
  SaveLoadFormConfig(form, {.Save = true});
  EXPECT_THAT(ReadWholeFile(ConfigFile), HasSubstr("Open=e:\\signs\r\n"));
}

TEST(FormConfig, OnlyTheSettingsFileReportsARefusedWrite) {
  // The length is given because the zero byte would otherwise end the string early.
  const std::string rubbish("\xFF\xFE[\0=\xD8]", 7);
  for (const wchar_t* path : {SettingsFile, ConfigFile}) {
    PutFile(path, rubbish);
    MakeReadOnly(path);
  }
  TSampleFm form;
  EXPECT_ANY_THROW(SaveLoadFormSettings(form, SettingsFile, L"S", SettingsSave));
  SaveLoadFormConfig(form, {});
  SaveLoadFormConfig(form, {.Save = true});
  EXPECT_EQ(form.List.ItemIndex(), 1);
  EXPECT_EQ(ReadWholeFile(ConfigFile), rubbish);
}

}  // namespace
}  // namespace vexo
