// Adds the figures of a CMX metafile to a collection: one shape per polycurve and per rectangle.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "shapes/core/shapes.h"

namespace vexo {

struct TCMXImportResult {
  bool Loaded = false;
  std::optional<std::wstring> FailedStep;  // set when the user is to be told of the failure
};

// The shapes added before a failure stay. A missing file, a file of another kind and one without
// an index fail silently. No path is flattened and no box computed.
TCMXImportResult LoadShapesFromCMX(const std::filesystem::path& fileName, TVexoShapes& shapes);

// The same for the content of a file.
TCMXImportResult LoadShapesFromCMXBytes(std::string_view bytes, TVexoShapes& shapes);

}  // namespace vexo
