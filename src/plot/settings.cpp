/*
 * Fills one parameter set from two INI files: the cutter's settings from the section named after
 * the printer, the job's options from the section named after the profile. The names must be set
 * before the reads, since they choose the sections. The correction runs last, because it has to
 * see what both files gave.
 */
#include "plot/settings.h"

#include <type_traits>

#include "base/failure.h"
#include "base/rounding.h"
#include "platform/encoding.h"
#include "platform/ini_file.h"

namespace vexo {
namespace {

// Overwrites a field with the value of a key, if that is there and parses.
struct TFieldReader {
  TIniSection Section;

  // The field's present value is the fallback of its own read, here and in the other overloads, so
  // a missing key keeps what TParameters started with.
  void operator()(const wchar_t* key, bool& field) const { field = Section.ReadBool(key, field); }
  void operator()(const wchar_t* key, double& field) const {
    field = Section.ReadFloat(key, field);
  }

  void operator()(const wchar_t* key, std::string& field) const {
    // The file side works with wide text and the field holds encoded bytes, so the fallback is
    // decoded on the way in and the result encoded on the way out.
    field = Encode(Section.ReadString(key, Decode(field)));
  }

  // Whole millimetres; a dialog that shows inches stores a fraction.
  void operator()(const wchar_t* key, int& field) const {
    // The integer read is only the fallback of the float read: a stored 12.7 becomes 13. A failure
    // comes before the assignment, so the field then keeps its value.
    Attempt([&] { field = Round(Section.ReadFloat(key, Section.ReadInteger(key, field))); });
  }

  // Without the constraint, a field of another arithmetic type, such as float, would land here and
  // lose its fraction.
  template <class TChoice>
  requires std::is_enum_v<TChoice>
  void operator()(const wchar_t* key, TChoice& field) const {
    // Files hold the enumerator's number, so reordering an enumeration changes what stored
    // settings mean.
    field = static_cast<TChoice>(Section.ReadInteger(key, static_cast<int>(field)));
  }
};

void ReadCutter(TParameters& parameters) {
  TIniFile file(PlotSettingsFile);
  const TFieldReader read{{file, parameters.PrinterName}};
  read(L"HPGLIN", parameters.HPGL.IN_);
  read(L"HPGLPU", parameters.HPGL.PU);
  read(L"HPGLPD", parameters.HPGL.PD);
  read(L"HPGLEND", parameters.HPGL.END_);
  read(L"HPGLDEV", parameters.HPGL.DEV);
  read(L"HPGLTERM", parameters.HPGL.TERM);
  read(L"MediaWidth", parameters.MediaWidth);
  read(L"MediaHeight", parameters.MediaHeight);
  read(L"MediaHeightAuto", parameters.MediaHeightAuto);
  read(L"SaveToFile", parameters.SaveToFile);
  read(L"KnifeOffset", parameters.KnifeOffset);
  read(L"ScaleFactorX", parameters.ScaleFactorX);
  read(L"ScaleFactorY", parameters.ScaleFactorY);
  read(L"ScaleFactorLock", parameters.ScaleFactorLock);
  read(L"RotateAxis", parameters.RotateAxis);
  read(L"UseZURN", parameters.UseZURN);
  read(L"WriteEndOnRollDown", parameters.WriteEndOnRollDown);
  read(L"OneComandPerCurve", parameters.OneComandPerCurve);
}

void ReadProfile(TParameters& parameters) {
  TIniFile file(PlotProfilesFile);
  const TFieldReader read{{file, parameters.ProfileName}};
  read(L"CurveQualityCombo", parameters.CurveQualityCombo);
  read(L"ChangeFirstPointCombo", parameters.ChangeFirstPointCombo);
  read(L"ChangeFirstPointAngleCombo", parameters.ChangeFirstPointAngleCombo);
  read(L"SortCombo", parameters.SortCombo);
  read(L"SortBlockHeight", parameters.SortBlockHeight);
  read(L"CloseCurve", parameters.CloseCurve);
  read(L"CloseCurveVal", parameters.CloseCurveVal);
  read(L"CheckMedia", parameters.CheckMedia);
  read(L"RollDown", parameters.RollDown);
  // Key and field differ in name here, as they do for CropMarkCB. The key must stay as it is, or
  // values already stored are no longer found.
  read(L"RollDownVal", parameters.RollDownValue);
  read(L"DrawDots", parameters.DrawDots);
  read(L"MarkPlot", parameters.MarkPlot);
  read(L"CropMarkCB", parameters.CropMark);
  read(L"Mirror", parameters.Mirror);
}

}  // namespace

TParameters LoadParameters(const std::wstring& printerName, const std::wstring& profileName) {
  TParameters parameters;
  // The replacement also reaches the caller, in the PrinterName of the result.
  parameters.PrinterName = printerName.empty() ? NoName : printerName;
  parameters.ProfileName = profileName.empty() ? NoName : profileName;
  ReadCutter(parameters);
  ReadProfile(parameters);
  CorrectParameters(parameters);
  return parameters;
}

}  // namespace vexo
