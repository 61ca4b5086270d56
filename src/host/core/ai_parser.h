// Reads the paths out of a document that the host has saved as PostScript-like text. Any bytes are
// safe to pass: what is not understood is passed over.
#pragma once

#include <functional>
#include <string_view>

#include "host/core/shape_data.h"

namespace vexo {

// Appends one shape per path, group or compound path of the visible layers. `onProgress` gets each
// new position of the progress bar, which rises from 0 to 70 and is put back to 0 at the end.
void ParseAiFile(std::string_view bytes, TShapeData& data,
                 const std::function<void(int percent)>& onProgress = {});

}  // namespace vexo
