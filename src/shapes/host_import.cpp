/*
 * Reads the host's selection into the shape model. Each selected item becomes one shape with one
 * curve, and compound paths and groups are walked recursively so that all their paths land in that
 * curve. An item whose paths can't be read is kept as a tiny or boxed substitute, while a failure
 * outside that step fails the whole import. FLastDebugStep is set ahead of the host calls, so
 * after a failure it tells how far the reading got, and LastObjectColor carries the colour from
 * the path reader back to the shape.
 */
#include "shapes/host_import.h"

#include <utility>

#include "base/failure.h"
#include "platform/message_box.h"

namespace vexo {
namespace {

constexpr TMember ActivateMethod = MemberCode("actv");

// Stands for an item that does not even say where it is.
constexpr TRectDbl FallbackBoxMm{0, 0, 0.01, 0.01};

}  // namespace

TImportOutcome TShapeImport::ReadSelection(THostLink& host, TVexoShapes& shapes,
                                           TClippedArt clipped,
                                           const std::function<void()>& onItem) {
  FLastDebugStep = L"CollectDataFromSelection";
  shapes.Shape.clear();
  if (!host.CheckHostState().HasSelection()) return TImportOutcome::NothingSelected;

  // Shapes are collected aside and moved over at the end, so a failure halfway leaves the caller
  // with an empty list, not a partial one.
  TVexoShapes imported;
  const bool complete = Attempt([&] {
    FLastDebugStep = L"CollectDataFromSelectionAssignSelection";
    host.ActiveDocument().Run(ActivateMethod);
    const std::vector<TDispatch> items = host.SelectedItems();

    FLastDebugStep = L"CollectDataFromSelectionCreateShapeList";
    imported.Shape.reserve(items.size());

    FLastDebugStep = L"CollectDataFromSelectionProcessSelection";
    for (const TDispatch& item : items) {
      if (onItem) onItem();
      imported.AddShape(ReadSelectedItem(item, clipped), TBoxUpdate::Keep);
    }
    FLastDebugStep = L"CollectDataFromSelectionCalculateBoundBox";
    imported.ReCalculateBoundBox();
  });
  if (!complete) return TImportOutcome::Failed;
  shapes = std::move(imported);
  return TImportOutcome::Imported;
}

void TShapeImport::AddShapeFromCDR(TVexoShapes& shapes, const TDispatch& item, TBoxUpdate update) {
  TVexoOneShape shape{.Curve = CreateCurveFromShape(item, TClippedArt::Read),
                      .OriginalPointer = item};
  // Uses the colour set on the curve, where ReadSelectedItem uses LastObjectColor.
  shape.Color = shape.Curve.Color;
  shapes.AddShape(std::move(shape), update);
}

TVexoOneCurve TShapeImport::CreateCurveFromShape(const TDispatch& item, TClippedArt clipped) {
  TVexoOneCurve curve;
  // The start has an attempt of its own: an item whose box can't be read may still give its paths.
  Attempt([&] { StartCurve(curve, item); });
  const bool complete = Attempt([&] {
    const TItemKind kind = ItemKindOf(ReadPageItemType(item));
    if (kind != TItemKind::Unknown) AddPaths(curve, item, kind, clipped);
  });
  // A failure partway discards the paths already read, so a curve is either complete or a single
  // placeholder. Items of unknown kind arrive here with no path and get the placeholder as well.
  if (!complete || !curve.HasPath()) curve.Path = {CreatePlaceholderPath(item)};
  return curve;
}

TVexoOnePath TShapeImport::CreatePathFromSbp(const TDispatch& item, TPathDetail detail) {
  FLastDebugStep = L"CreatePathFromSbp";
  // Overwritten by every path, so a group or compound path ends up with the colour of the last one
  // read.
  LastObjectColor = GetObjcetColor(item);
  TVexoOnePath path;
  path.MarkedClosed = item.Get(L"Closed").ToBool();
  path.LengthFromCDR = item.Get(L"Length").ToDouble();
  if (detail == TPathDetail::OnlyBounds) return path;

  FLastDebugStep = L"CreatePathFromSbpSegCount";
  const std::vector<THostPathPoint> points = ReadPathPoints(item);
  // Without this return, size() - 1 below would wrap round for an open path with no points.
  if (points.empty()) return path;

  FLastDebugStep = L"CreateFromSegment";
  // A closed path has one more segment, which leads back to the start. Four points give four
  // segments when closed, the last from points[3] to points[0], and three when open.
  const std::size_t segmentCount = path.MarkedClosed ? points.size() : points.size() - 1;
  path.Segment.reserve(segmentCount);
  for (std::size_t i = 0; i < segmentCount; ++i) {
    const THostPathPoint& from = points[i];
    const THostPathPoint& to = points[(i + 1) % points.size()];
    path.AddSegment(
        CreateFromSegment(from.Anchor, from.RightDirection, to.LeftDirection, to.Anchor));
  }
  return path;
}

TVexoOnePath TShapeImport::CreateDummyPath(const TDispatch& item) {
  FLastDebugStep = L"CreateDummyPath";
  const TRectDbl box = ToRectDbl(ReadItemBox(item));
  FLastDebugStep = L"CreateDummyPathAddOnePath";
  return TVexoOnePath::CreatePathFromBox(box);
}

TColor TShapeImport::GetObjcetColor(const TDispatch& item) {
  FLastDebugStep = L"GetObjcetColor";
  return GetItemColor(item);
}

TVexoOneShape TShapeImport::ReadSelectedItem(const TDispatch& item, TClippedArt clipped) {
  FLastDebugStep = L"CollectDataFromSelectionCheckPosition";
  // The value is not used, but the read matters: nothing here catches a refusal, so it fails the
  // whole import, whereas later trouble with the paths only yields a placeholder.
  item.Get(L"Position");
  // Reset for each item, or one that reads no path would inherit the colour of the item before it.
  LastObjectColor = 0;

  FLastDebugStep = L"CollectDataFromSelectionAssignMySelection";
  TVexoOneShape shape{.OriginalPointer = item};
  FLastDebugStep = L"CollectDataFromSelectionCreateCurveFromMySelection";
  shape.Curve = CreateCurveFromShape(item, clipped);
  FLastDebugStep = L"CollectDataFromSelectionAssignColor";
  shape.ColorSet(NoShapeColor, LastObjectColor, 0);
  return shape;
}

void TShapeImport::StartCurve(TVexoOneCurve& curve, const TDispatch& item) {
  FLastDebugStep = L"CreateCurveFromShapeStart" + std::to_wstring(ReadPageItemType(item));
  curve.Color = {NoShapeColor, NoShapeColor, 1};
  // Set before the read, so that the fallback remains if the host refuses the box.
  curve.BoundBox = FallbackBoxMm;
  curve.BoundBox = ReadCurveBox(item);
}

TRectDbl TShapeImport::ReadCurveBox(const TDispatch& item) {
  FLastDebugStep = L"CreateCurveFromShapeGetShapePosition";
  const TRectDbl box = ToRectDbl(ReadItemBox(item));
  FLastDebugStep = L"CreateCurveFromShapeStartShapeHeight";
  return box;
}

TVexoOnePath TShapeImport::CreatePlaceholderPath(const TDispatch& item) {
  TNodeSimple start{FallbackBoxMm.Left, FallbackBoxMm.Bottom};
  TNodeSimple end{FallbackBoxMm.Right, FallbackBoxMm.Top};
  Attempt([&] {
    const TRectDbl box = ReadCurveBox(item);
    // A readable box gives a path of no length at its centre: 10 to 30 across and 0 to 20 up gives
    // (20, 10) twice. If the read fails, both ends keep the fallback's corners.
    start = end = {(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2};
  });
  return TVexoOnePath::CreatePathFromTwoPoints(start, end);
}

void TShapeImport::AddPaths(TVexoOneCurve& curve, const TDispatch& item, TItemKind kind,
                            TClippedArt clipped) {
  switch (kind) {
    case TItemKind::Path:
      return CreateCurveFromPath(curve, item);
    case TItemKind::CompoundPath:
      return CreateCurveFromCompoundPath(curve, item);
    case TItemKind::Group:
      return CreateCurveFromGroup(curve, item, clipped);
    case TItemKind::NonCurve:
    // Reached only for members of a group, since CreateCurveFromShape holds back an unknown item
    // at the top level. Such a member is drawn as its box.
    case TItemKind::Unknown:
      return CreateCurveFromDummy(curve, item);
  }
}

void TShapeImport::CreateCurveFromPath(TVexoOneCurve& curve, const TDispatch& item) {
  curve.AddPath(CreatePathFromSbp(item));
}

void TShapeImport::CreateCurveFromCompoundPath(TVexoOneCurve& curve, const TDispatch& item) {
  FLastDebugStep = L"CreateCurveFromCompoundPath";
  const THostCollection paths(item, L"PathItems");
  for (int i = 0; i < paths.Count(); ++i) CreateCurveFromPath(curve, paths.Item(i));
}

void TShapeImport::CreateCurveFromGroup(TVexoOneCurve& curve, const TDispatch& item,
                                        TClippedArt clipped) {
  FLastDebugStep = L"CreateCurveFromGroup";
  const bool maskOnly = clipped == TClippedArt::Ignore && item.Get(L"Clipped").ToBool();
  const THostCollection members(item, L"PageItems");
  // When clipped art is ignored, a clipped group contributes only its first member.
  const int count = maskOnly ? 1 : members.Count();
  for (int i = 0; i < count; ++i) {
    FLastDebugStep = L"CreateCurveFromGroupItemAssign";
    const TDispatch member = members.Item(i);
    FLastDebugStep = L"CreateCurveFromGroupItemType";
    const TItemKind kind = ItemKindOf(ReadPageItemType(member));
    FLastDebugStep = L"CreateCurveFromGroupCaseItemType";
    // Members are read with Read whatever the caller asked for, so the choice applies to the
    // selected group alone and clipped groups nested in it are read in full.
    AddPaths(curve, member, kind, TClippedArt::Read);
  }
}

void TShapeImport::CreateCurveFromDummy(TVexoOneCurve& curve, const TDispatch& item) {
  FLastDebugStep = L"CreateCurveFromDummy";
  curve.AddPath(CreateDummyPath(item));
}

void CollectDataFromSelection(THostLink& host, TTranslation& translation, TVexoShapes& shapes,
                              TClippedArt clipped, const std::function<void()>& onItem) {
  TShapeImport importer;
  // The importer outlives the reading so that its last step can still be shown in the error box. A
  // successful import shows nothing, even if some items became placeholders.
  const TImportOutcome outcome = importer.ReadSelection(host, shapes, clipped, onItem);
  if (outcome == TImportOutcome::NothingSelected) {
    ShowErrorBox(translation.TranslateText(L"Select shapes."), WeedingCaption);
  } else if (outcome == TImportOutcome::Failed) {
    const std::wstring problem = translation.TranslateText(BadShapesText);
    const std::wstring advice =
        translation.TranslateText(L"Try to create new document and paste your shapes in it.");
    ShowErrorBox(problem + L'\r' + advice + L"\rDebug: " + importer.LastDebugStep(), L"Vexo");
  }
}

}  // namespace vexo
