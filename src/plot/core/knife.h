// Drag-knife compensation. The blade trails its holder by the knife offset, so the holder is led
// that far ahead along each segment, and round each sharp corner in an arc that turns the blade.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "base/plane.h"
#include "plot/core/job.h"

namespace vexo {

// A segment shorter than a cutter step, as at a doubled anchor, has a direction of its own, and
// the blade would swivel into the artwork for it. With a knife offset, this drops the inner points
// that make such segments from a normalised job.
void DropTinySegments(TPlotJob& job);

enum class TPenState { Up, Down };

class TDragKnife {
 public:
  // Receives each position of the holder, in units.
  using TEmitPoint = std::function<void(TCollectorPoint, TPenState)>;

  TDragKnife(const TParameters& parameters, TEmitPoint emitPoint);

  // One pass along a path. The knife stays down when the path starts where the last one ended, and
  // a path of one point is passed over.
  void Cut(std::span<const TCollectorPoint> path);

 private:
  void MoveToStart(TCollectorPoint start);
  void CutWithOffset(std::span<const TCollectorPoint> path);
  void SwivelKnife(TCollectorPoint corner, int segLen, double fromAngle, double toAngle);
  void LeadBlade(TCollectorPoint blade, double direction);

  TEmitPoint EmitPoint;
  double KnifeOffset;     // mm
  double KnifeDirection;  // in which the last path ended
  bool JustMoved = true;  // no corner has been met since the last pen-up move
  std::optional<TCollectorPoint> LastEnd;
};

}  // namespace vexo
