/*
 * Reads the time coefficients from one section of an ini file, and lets a dialog edit the same
 * section. The two share no object: a saved change counts from the next LoadTimeCoefficients on.
 */
#include "timeest/config_form.h"

#include "base/failure.h"
#include "ui/control_settings.h"
#include "ui/dialogs.h"
#include "ui/localisation.h"

namespace vexo {
namespace {

constexpr wchar_t Section[] = L"KESTA";
// The result when the read fails as a whole: the struct's defaults, except for KoefUD.
constexpr TTimeCoefficients AfterReadError{.KoefUD = 100};

}  // namespace

TTimeCoefficients LoadTimeCoefficients() {
  TTimeCoefficients coefficients = AfterReadError;
  Attempt([&] {
    constexpr TTimeCoefficients Defaults;
    TIniFile file(TimeConfigFile);
    const TIniSection values(file, Section);
    // Assigned in one go, so a read that fails midway leaves AfterReadError complete and not a
    // mix. A missing key takes its own default.
    coefficients = {.KoefUSK = values.ReadFloat(L"ksUSK", Defaults.KoefUSK),
                    .KoefDSK = values.ReadFloat(L"ksDSK", Defaults.KoefDSK),
                    .KoefOFF = values.ReadFloat(L"ksOFF", Defaults.KoefOFF),
                    .KoefUD = values.ReadFloat(L"ksUD", Defaults.KoefUD),
                    .HourCost = values.ReadFloat(L"ksCost", Defaults.HourCost)};
  });
  return coefficients;
}

TTimeConfigFm::TTimeConfigFm(const TMessageCatalogue& messages)
    : TForm({L"TTimeConfigFm", L"Vexo", {400, 211}}) {
  CloseOnEscape();
  // The handler keeps a reference to the catalogue, which must therefore outlive the form.
  Button1.OnClick = [this, &messages] {
    ShowMessageDialog(messages, messages.MsgProgress[9][10]);
    SaveLoadFormSettings(*this, TimeConfigFile, Section, TSettingsAction::SettingsSave);
  };
  LocalizeForm(*this);
  SaveLoadFormSettings(*this, TimeConfigFile, Section, TSettingsAction::SettingsLoad);
}

}  // namespace vexo
