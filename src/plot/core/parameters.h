// What drives a job: the options of one cutter and the settings of one profile. A member's initial
// value is what holds when the settings files say nothing.
#pragma once

#include <string>

namespace vexo {

// The cutter's command words, as bytes in the system's ANSI code page.
struct THPGL {
  std::string IN_ = "IN;";  // initialisation
  std::string PU = "PU";    // pen up
  std::string PD = "PD";    // pen down
  std::string END_;         // written last
  std::string DEV;          // between X and Y
  std::string TERM = ";";   // after a command
};

// The values of these choices are list indices, and are stored as such. Any stored integer may be
// cast to them; CorrectParameters brings it into range.
enum class TCurveQuality { High, Good, Normal, Bad, Draft };
enum class TFirstPointRule { None, ByAngle, ByDistance };
enum class TFirstPointAngle { Auto, Degrees0, Degrees90 };
enum class TSortMode { None, Bands, OptimisedBands };
enum class TCropMark { None, RolandGX };  // any other value means none

inline constexpr double MaxKnifeOffsetMm = 1;
inline constexpr double MinScaleFactorPercent = 50;
inline constexpr double MaxScaleFactorPercent = 200;

struct TParameters {
  // The cutter.
  THPGL HPGL;
  int MediaWidth = 1000;   // mm
  int MediaHeight = 1000;  // mm
  bool MediaHeightAuto = false;
  bool SaveToFile = false;
  double KnifeOffset = 0;     // mm
  double ScaleFactorX = 100;  // percent, along the drawing's X
  double ScaleFactorY = 100;  // percent, along the drawing's Y
  bool ScaleFactorLock = true;
  bool RotateAxis = true;  // the axes are swapped, and the origin is on the right
  bool UseZURN = false;
  bool WriteEndOnRollDown = false;
  bool OneComandPerCurve = false;

  // The profile.
  TCurveQuality CurveQualityCombo = TCurveQuality::Good;
  TFirstPointRule ChangeFirstPointCombo = TFirstPointRule::None;
  TFirstPointAngle ChangeFirstPointAngleCombo = TFirstPointAngle::Auto;
  TSortMode SortCombo = TSortMode::None;
  int SortBlockHeight = 100;  // mm
  bool CloseCurve = false;
  double CloseCurveVal = 0;  // mm
  bool CheckMedia = false;
  bool RollDown = false;
  int RollDownValue = 0;  // mm
  bool DrawDots = false;
  bool MarkPlot = false;
  TCropMark CropMark = TCropMark::None;
  bool Mirror = false;

  std::wstring PrinterName;
  std::wstring ProfileName;
  bool WriteLOGS = false;

  // The chord tolerance of the chosen quality, in mm.
  double CurveQualityVal() const;
};

// Brings freshly read values into the ranges that the rest of the subsystem relies on.
void CorrectParameters(TParameters& parameters);

// A job with crop marks is never rotated. Other parameters come back unchanged.
TParameters WithCropMarkAxes(TParameters parameters);

// The same, and such a job also speaks the commands of the cutter that reads the marks.
TParameters WithCropMarkPreset(TParameters parameters);

}  // namespace vexo
