/*
 * Turns a prepared job into the bytes of a cutter file. Each path is scaled and handed to the drag
 * knife, whose movements come back through a callback to the HPGL writer, which spells them and
 * appends them to the file. The writer remembers the last pen position and whether a pen-down run
 * is about to start, so Begin, the movements and End must come in that order. For a job with
 * Roland crop marks, a PJL header and trailer enclose the commands.
 */
#include "plot/core/writer.h"

#include <string_view>
#include <utility>

#include "plot/core/hpgl.h"
#include "plot/core/knife.h"
#include "plot/core/measures.h"

namespace vexo {
namespace {

constexpr std::string_view PjlHeaderStart =
    "\033E\033%-12345X@PJL RESET\n@PJL DO CROPMARK 200,200,";
constexpr std::string_view PjlHeaderEnd = ",4\n@PJL ENTER LANGUAGE = CAMMGL3\n\003;";
constexpr std::string_view PjlTrailer = "\n\033%-12345X@PJL RESET\n@PJL ENTER LANGUAGE = RESET\n";
// In cutter steps, unlike the zone below, which is in millimetres.
constexpr int CropMarkInsetSteps = 404;
constexpr double CropMarkZoneMm = 6;

// Spells pen movements in the cutter's own words.
class THpglWriter {
 public:
  // Keeps references to the parameters and the file, so both must outlive the writer.
  THpglWriter(const TParameters& parameters, TCutterFile& file)
      : Parameters(parameters), HPGL(parameters.HPGL), File(file) {}

  void Begin() {
    // An empty word writes no line at all, not even a lone terminator.
    if (!HPGL.IN_.empty()) WriteLine(HPGL.IN_, HPGL.TERM);
  }

  // With one command per path, the pen-down command stays open until the next pen-up line.
  void EmitPoint(TCollectorPoint point, TPenState pen) {
    const bool down = pen == TPenState::Down;
    // Measured before the position is replaced. Pen-up moves add nothing but still set the
    // position, so a run is measured from the point where the pen went down.
    if (down && Parameters.WriteLOGS) File.CutLength += DistanceMm(LastPenPos, point);
    LastPenPos = point;

    // In one-command mode with PD, a comma and a semicolon as words, a run through B and C
    // followed by a lift to D gives the lines "PD" B, "," C and ";PU" D ";". Otherwise B and C
    // each get a complete PD command.
    const std::string target = CoordinateText(ToSteps(point), HPGL);
    if (!down)
      PenUp(target);
    else if (Parameters.OneComandPerCurve)
      WriteLine(PdRunStart ? HPGL.PD : HPGL.DEV, target);
    else
      WriteLine(HPGL.PD, target, HPGL.TERM);
    PdRunStart = !down;
  }

  void End() {
    // A pen-up without a target lifts the pen where it is, and in one-command mode also closes the
    // last path.
    PenUp("");
    if (!HPGL.END_.empty()) WriteLine(HPGL.END_);
  }

 private:
  void PenUp(std::string_view target) {
    // Written whether or not a pen-down command is open, so the first pen-up line of a file begins
    // with a terminator too.
    if (Parameters.OneComandPerCurve) File.Bytes += HPGL.TERM;
    WriteLine(HPGL.PU, target, HPGL.TERM);
  }

  template <class... TTexts>
  void WriteLine(const TTexts&... texts) {
    (File.Bytes.append(texts), ...);
    File.Bytes += "\r\n";
  }

  const TParameters& Parameters;
  const THPGL& HPGL;
  TCutterFile& File;
  TCollectorPoint LastPenPos;
  bool PdRunStart = true;
};

std::string PjlHeader(const TCMXRect& bounds) {
  const TCutterPoint farCorner = ToSteps({bounds.Right, bounds.Top});
  std::string header(PjlHeaderStart);
  header += std::to_string(farCorner.X - CropMarkInsetSteps) + ',';
  header += std::to_string(farCorner.Y - CropMarkInsetSteps);
  return header += PjlHeaderEnd;
}

// A path centred in a corner of the job is there to be seen by the cutter, not to be cut.
bool IsCropMark(std::span<const TCollectorPoint> path, const TCMXRect& bounds) {
  // `low` is 64 bits wide so that the sum cannot overflow an int. On an edge 100 mm long, centres
  // below 6 mm or above 94 mm count as near.
  const auto nearEdge = [](std::int64_t low, int high, int edge) {
    const double centreMm = ToMm(low + high) / 2;
    return centreMm < CropMarkZoneMm || centreMm > ToMm(edge) - CropMarkZoneMm;
  };
  const TCMXRect box = TCMXRect::Of(path);
  // Both axes must be near: a path halfway along one side is still cut.
  return nearEdge(box.Left, box.Right, bounds.Right) && nearEdge(box.Bottom, box.Top, bounds.Top);
}

// The factors belong to the drawing's axes, which OffsetJob may have swapped.
std::vector<TCollectorPoint> ScaleCompensated(std::vector<TCollectorPoint> path,
                                              const TParameters& parameters) {
  double factorX = parameters.ScaleFactorX;
  double factorY = parameters.ScaleFactorY;
  if (parameters.RotateAxis) std::swap(factorX, factorY);
  for (TCollectorPoint& point : path)
    point = {PercentOf(point.X, factorX), PercentOf(point.Y, factorY)};
  return path;
}

void CutPaths(const TPlotJob& job, THpglWriter& writer) {
  const TParameters& parameters = job.JobParameters;
  TDragKnife knife(parameters,
                   [&](TCollectorPoint point, TPenState pen) { writer.EmitPoint(point, pen); });
  for (const TCMXOneRecord& record : job.JobOrder) {
    const std::vector<TCollectorPoint> path = ScaleCompensated(record.Point, parameters);
    if (parameters.CropMark == TCropMark::RolandGX && IsCropMark(path, job.JobBounds)) continue;
    // The passes over one path follow each other directly, before the next path starts.
    for (int pass = 0; pass < job.JobTransform.PassCount; ++pass) knife.Cut(path);
  }
}

// Beyond the job as it was cut when the media is to be fed, else back at the origin. The media runs
// along the drawing's Y.
TCollectorPoint FinalPosition(const TPlotJob& job) {
  const TParameters& parameters = job.JobParameters;
  if (!parameters.RollDown) return {};
  // With the axes rotated, the drawing's Y is the job's X. The extent then comes from Right but
  // still takes the Y factor, and the result lies on X.
  const int extent = parameters.RotateAxis ? job.JobBounds.Right : job.JobBounds.Top;
  // The sum is formed in 64 bits and narrowed last. A job 100 mm long at 100 percent with a
  // RollDownValue of 20 ends at 120 mm.
  const int end = Narrow(PercentOf(extent, parameters.ScaleFactorY) +
                         std::int64_t{parameters.RollDownValue} * UnitsPerMm);
  return parameters.RotateAxis ? TCollectorPoint{end, 0} : TCollectorPoint{0, end};
}

}  // namespace

TCutterFile WritePltFile(const TPlotJob& job) {
  const bool framed = job.JobParameters.CropMark == TCropMark::RolandGX;
  TCutterFile file{.Bytes = framed ? PjlHeader(job.JobBounds) : "", .JobArea = job.JobArea};

  THpglWriter writer(job.JobParameters, file);
  writer.Begin();
  CutPaths(job, writer);
  const TCollectorPoint finalPosition = FinalPosition(job);
  writer.EmitPoint(finalPosition, TPenState::Up);
  // Lowering the pen at the spot it has just reached marks a dot and adds no cut length; End lifts
  // it again.
  if (job.JobParameters.DrawDots) writer.EmitPoint(finalPosition, TPenState::Down);
  writer.End();

  if (framed) file.Bytes += PjlTrailer;
  return file;
}

}  // namespace vexo
