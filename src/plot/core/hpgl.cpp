#include "plot/core/hpgl.h"

#include "plot/core/measures.h"

namespace vexo {
namespace {

// `point` is given along the drawing's axes.
std::string Command(const TParameters& parameters, const std::string& word, TCutterPoint point) {
  const TCutterPoint target = parameters.RotateAxis ? TCutterPoint{point.Y, point.X} : point;
  return word + CoordinateText(target, parameters.HPGL) + parameters.HPGL.TERM;
}

std::string Line(const TParameters& parameters, const std::string& commands) {
  const THPGL& hpgl = parameters.HPGL;
  return hpgl.IN_ + hpgl.TERM + commands + (parameters.WriteEndOnRollDown ? hpgl.END_ : "");
}

}  // namespace

std::string CoordinateText(TCutterPoint point, const THPGL& hpgl) {
  return std::to_string(point.X) + hpgl.DEV + std::to_string(point.Y);
}

std::string PlotterMoveLine(const TParameters& parameters, int distMm) {
  const double factor = parameters.RotateAxis ? parameters.ScaleFactorX : parameters.ScaleFactorY;
  const int feed = Narrow(std::int64_t{PercentOf(distMm, factor)} * StepsPerMm);
  return Line(parameters, Command(parameters, parameters.HPGL.PU, {0, feed}));
}

TCollectorPoint JobFarCorner(const TCMXRect& drawRect, const TJobTransform& transform) {
  return {Narrow(std::int64_t{transform.DX} + PercentOf(drawRect.Width(), transform.SizeScaleW)),
          Narrow(std::int64_t{transform.DY} + PercentOf(drawRect.Height(), transform.SizeScaleH))};
}

std::string JobBoxTraceLine(const TParameters& parameters, TCollectorPoint farCorner) {
  const TCutterPoint size = ToSteps({PercentOf(farCorner.X, parameters.ScaleFactorX),
                                     PercentOf(farCorner.Y, parameters.ScaleFactorY)});
  const TCutterPoint corners[] = {{0, 0}, {size.X, 0}, size, {0, size.Y}, {0, 0}};

  std::string commands;
  for (const TCutterPoint corner : corners) {
    const std::string move = Command(parameters, parameters.HPGL.PU, corner);
    commands += move;
    if (parameters.DrawDots) commands += Command(parameters, parameters.HPGL.PD, corner) + move;
  }
  return Line(parameters, commands);
}

}  // namespace vexo
