// Reads the host's selection into the shape model: one shape for each item, nothing flattened.
#pragma once

#include <functional>
#include <string>

#include "host/host_link.h"
#include "host/page_item.h"
#include "shapes/core/shapes.h"
#include "ui/translation.h"

namespace vexo {

inline constexpr wchar_t WeedingCaption[] = L"Vexo 6";
inline constexpr wchar_t BadShapesText[] = L"Bad shapes or parameters! Can not process.";

// What is read of a selected clip group: only its first member, which is the mask, or all members.
enum class TClippedArt { Ignore, Read };

enum class TPathDetail { Segments, OnlyBounds };

enum class TImportOutcome { Imported, NothingSelected, Failed };

// Shows no window. Each shape keeps its host item alive, as a TDispatch in OriginalPointer.
class TShapeImport {
 public:
  // Replaces the shapes when all goes well, and leaves none when the host does not hand the
  // selection over or an item has no position. `onItem` runs before each item is read.
  TImportOutcome ReadSelection(THostLink& host, TVexoShapes& shapes, TClippedArt clipped,
                               const std::function<void()>& onItem = {});

  void AddShapeFromCDR(TVexoShapes& shapes, const TDispatch& item, TBoxUpdate update);

  // Always has a path: an item that cannot be read becomes a line of length 0 at its centre.
  TVexoOneCurve CreateCurveFromShape(const TDispatch& item, TClippedArt clipped);

  // Both throw when the item cannot be read.
  TVexoOnePath CreatePathFromSbp(const TDispatch& item, TPathDetail detail = TPathDetail::Segments);
  TVexoOnePath CreateDummyPath(const TDispatch& item);

  TColor GetObjcetColor(const TDispatch& item);

  // The step entered last, so that a user's report points at what failed.
  const std::wstring& LastDebugStep() const { return FLastDebugStep; }

 private:
  TVexoOneShape ReadSelectedItem(const TDispatch& item, TClippedArt clipped);
  void StartCurve(TVexoOneCurve& curve, const TDispatch& item);
  TRectDbl ReadCurveBox(const TDispatch& item);
  TVexoOnePath CreatePlaceholderPath(const TDispatch& item);

  void AddPaths(TVexoOneCurve& curve, const TDispatch& item, TItemKind kind, TClippedArt clipped);
  void CreateCurveFromPath(TVexoOneCurve& curve, const TDispatch& item);
  void CreateCurveFromCompoundPath(TVexoOneCurve& curve, const TDispatch& item);
  void CreateCurveFromGroup(TVexoOneCurve& curve, const TDispatch& item, TClippedArt clipped);
  void CreateCurveFromDummy(TVexoOneCurve& curve, const TDispatch& item);

  std::wstring FLastDebugStep;
  TColor LastObjectColor = 0;
};

// TShapeImport::ReadSelection, with a message box when nothing is selected or the import fails.
void CollectDataFromSelection(THostLink& host, TTranslation& translation, TVexoShapes& shapes,
                              TClippedArt clipped, const std::function<void()>& onItem = {});

}  // namespace vexo
