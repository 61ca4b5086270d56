/*
 * Fills and links the controls of the cutter options dialog. The manufacturer list comes from the
 * section names of an INI file, and a click on a name loads that section into the other pages. The
 * two scale fields follow each other while the lock is ticked.
 */
#include "plot/options_form.h"

#include "base/failure.h"
#include "platform/ini_file.h"
#include "plot/settings.h"

namespace vexo {

TPlotAdvFm::TPlotAdvFm() : TForm({L"TPlotAdvFm", L"Vexo", {393, 384}}) {
  CloseOnEscape();
  HPGLMANUFLIST.SetItems(TIniFile(PlotManufacturersFile).SectionNames());
  HPGLMANUFLIST.OnClick = [this] { Attempt([this] { HPGLMANUFLISTClick(); }); };
  ScaleFactorX.OnChange = [this] { FollowLockedScale(ScaleFactorX, ScaleFactorY); };
  ScaleFactorY.OnChange = [this] { FollowLockedScale(ScaleFactorY, ScaleFactorX); };
  // Ticking the lock runs the handler of X, so Y takes over the value of X at once.
  ScaleFactorLock.OnClick = MediaHeightAuto.OnClick = ScaleFactorX.OnChange;
}

// An equal value is not set again, or the echo would rewrite the text that is being typed.
void TPlotAdvFm::FollowLockedScale(const TNumberEdit& changed, TNumberEdit& other) {
  if (ScaleFactorLock.Checked() && other.Value() != changed.Value())
    other.SetValue(changed.Value());
}

void TPlotAdvFm::HPGLMANUFLISTClick() {
  TIniFile file(PlotManufacturersFile);
  const TIniSection preset(file, HPGLMANUFLIST.Text());
  // A key that the section lacks gets the default given here, so nothing of an earlier preset
  // survives in these fields.
  HPGLIN.SetText(preset.ReadString(L"IN", L"IN;"));
  HPGLPU.SetText(preset.ReadString(L"PU", L"PU"));
  HPGLPD.SetText(preset.ReadString(L"PD", L"PD"));
  HPGLEND.SetText(preset.ReadString(L"END", L""));
  HPGLDEV.SetText(preset.ReadString(L"DEV", L""));
  HPGLTERM.SetText(preset.ReadString(L"TERM", L";"));
  const double scale = preset.ReadFloat(L"SCALE", 100);
  ScaleFactorX.SetValue(scale);
  ScaleFactorY.SetValue(scale);
  RotateAxis.SetChecked(preset.ReadBool(L"ROTATE_AXIS", true));
  OneComandPerCurve.SetChecked(preset.ReadBool(L"OCPC", false));
  WriteEndOnRollDown.SetChecked(preset.ReadBool(L"WriteEnd", false));
}

}  // namespace vexo
