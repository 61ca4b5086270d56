// The stand-in's documents on disk, as PostScript-like text.
#pragma once

#include <filesystem>
#include <vector>

#include "standin/document.h"

namespace vexo::standin {

// Writes the paths, compound paths and groups on one visible layer; other items leave no trace.
// Throws when the file cannot be written.
void SaveItems(const std::vector<TItem>& items, const std::filesystem::path& file);

}  // namespace vexo::standin
