/*
 * Empties the weeding state, fills it from the host's selection and runs the dialog on it.
 */
#include "shapes/weeding_command.h"

#include "shapes/shape_collector.h"
#include "shapes/weeding_form.h"
#include "ui/control_settings.h"

namespace vexo {

void RunWeedingLines(THostLink& host, TTranslation& translation, TWeedingState& state) {
  state = {};
  RunShapeCollector(host, translation, state.WeedSource, TClippedArt::Ignore);
  // The collector has already told the user why there are no shapes.
  if (state.WeedSource.Shape.empty()) return;

  TWeedingLinesFm form(host, translation, state);
  form.ShowModal();
  // Settings are saved however the dialog was closed.
  SaveLoadFormConfig(form, {.Save = true});
}

}  // namespace vexo
