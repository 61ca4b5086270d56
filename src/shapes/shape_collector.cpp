/*
 * Fills the target collection while a small wait window is up, either from the host's selection or
 * from a metafile. The work runs as a callback of the form, and both routes report their own
 * failures, so nothing is returned to the caller. With its default arguments the metafile route
 * returns at once and leaves the target as it was.
 */
#include "shapes/shape_collector.h"

#include "forms/progress.h"
#include "forms/text_controls.h"
#include "platform/message_box.h"
#include "shapes/core/cmx_import.h"

namespace vexo {
namespace {

struct TShapeClassFm final : TWorkForm {
  TShapeClassFm() : TWorkForm({L"TShapeClassFm", L"Vexo", {200, 51}}) {}

  TLabel Label1{*this, L"Label1", {3, 3, 194, 45}, L"Wait...", TAlignment::Middle};
};

}  // namespace

void RunShapeCollector(THostLink& host, TTranslation& translation, TVexoShapes& target,
                       TClippedArt clipped, TShapeSource source) {
  TShapeClassFm form;
  translation.TranslateFormTexts(form, L"Processing");
  form.Run([&] {
    if (source == TShapeSource::Metafile) return CollectDataFromCMX(translation, target);
    // ProcessMessages runs before each item is read, which lets the wait window paint during a
    // long import.
    CollectDataFromSelection(host, translation, target, clipped, ProcessMessages);
  });
}

void CollectDataFromCMX(TTranslation& translation, TVexoShapes& shapes, int notConverted,
                        bool allowed) {
  if (!allowed) return;
  // This is a warning and does not stop the import: the figures in the file are still loaded.
  if (notConverted > 0)
    ShowErrorBox(translation.TranslateText(L"Could not convert to curves shapes:") + L' ' +
                     std::to_wstring(notConverted),
                 WeedingCaption);
  const TCMXImportResult result = LoadShapesFromCMX(CMXImportFile, shapes);
  if (result.FailedStep)
    ShowErrorBox(L"Error loading CMX file: \r" + *result.FailedStep, WeedingCaption);
}

}  // namespace vexo
