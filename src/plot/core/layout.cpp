#include "plot/core/layout.h"

#include <algorithm>
#include <cmath>

#include "plot/core/measures.h"

namespace vexo {
namespace {

constexpr double MmPerMetre = 1000;
constexpr double UnitsPerMicrometre = 10;

int ScaledExtentMm(int low, int high, double percent) {
  return Trunc(ToMm(std::int64_t{PercentOf(high, percent)} - PercentOf(low, percent)));
}

double SizeAt(std::int64_t extent, double percent) { return ToMm(extent) * percent / 100; }

// The two fields of one axis.
struct TAxisFields {
  double& Size;
  double& Scale;
  std::int64_t Extent;

  double ScaleOfSize() const {
    return Extent == 0 ? Scale : Size * UnitsPerMm * 100 / static_cast<double>(Extent);
  }

  void SetScale(double percent) const {
    Scale = std::clamp(percent, MinSizeScalePercent, MaxSizeScalePercent);
  }

  void Follow(double percent) const {
    SetScale(percent);
    Size = SizeAt(Extent, Scale);
  }
};

double MmPer(TListUnit unit) {
  if (unit == TListUnit::Metre) return MmPerMetre;
  return unit == TListUnit::Inch ? MmPerInch : 1;
}

}  // namespace

TPlanePoint<int> AlignedPosition(TAlignPreset preset, const TCMXRect& drawRect,
                                 const TJobPlacement& placement, const TParameters& parameters) {
  const int spareX = Narrow(std::int64_t{parameters.MediaWidth} -
                            ScaledExtentMm(drawRect.Left, drawRect.Right, placement.SizeWScale));
  const int spareY = Narrow(std::int64_t{parameters.MediaHeight} -
                            ScaledExtentMm(drawRect.Bottom, drawRect.Top, placement.SizeHScale));
  const int left = parameters.RotateAxis ? spareX : 0;
  const int right = spareX - left;

  switch (preset) {
    case TAlignPreset::LeftBottom:
      return {left, 0};
    case TAlignPreset::RightBottom:
      return {right, 0};
    case TAlignPreset::Center:
      return {spareX / 2, spareY / 2};
    case TAlignPreset::LeftTop:
      return {left, spareY};
    case TAlignPreset::RightTop:
      return {right, spareY};
    case TAlignPreset::None:
      return {Trunc(placement.PositionDX), Trunc(placement.PositionDY)};
    case TAlignPreset::CenterBottom:
      return {spareX / 2, 0};
  }
  return {};
}

TSizeFields SizeFieldsAt(const TCMXRect& drawRect, double sizeWScale, double sizeHScale) {
  return {SizeAt(drawRect.Width(), sizeWScale), SizeAt(drawRect.Height(), sizeHScale), sizeWScale,
          sizeHScale};
}

TSizeFields FollowSizeChange(TSizeField changed, TSizeFields fields, const TCMXRect& drawRect,
                             TProportions proportions) {
  const TAxisFields width{fields.SizeW, fields.SizeWScale, drawRect.Width()};
  const TAxisFields height{fields.SizeH, fields.SizeHScale, drawRect.Height()};
  const bool heightLeads = changed == TSizeField::SizeH || changed == TSizeField::SizeHScale;
  const TAxisFields& leader = heightLeads ? height : width;
  const TAxisFields& follower = heightLeads ? width : height;

  if (changed == TSizeField::SizeW || changed == TSizeField::SizeH) {
    leader.SetScale(leader.ScaleOfSize());
  } else if (changed != TSizeField::SizeScaleLock) {
    leader.Follow(leader.Scale);
  }
  if (proportions == TProportions::Locked) follower.Follow(leader.Scale);
  return fields;
}

double ListedSize(std::int64_t units, TListUnit unit) {
  return std::trunc(static_cast<double>(units) / UnitsPerMicrometre / MmPer(unit)) / 1000;
}

double CutToTwoDecimals(double value) {
  constexpr double Noise = 1e-9;  // 2.3 * 100 falls just short of 230
  return std::trunc(value * 100 + std::copysign(Noise, value)) / 100;
}

}  // namespace vexo
