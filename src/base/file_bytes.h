#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vexo {

// The whole content of a file; none when it cannot be opened or read to its end.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

}  // namespace vexo
