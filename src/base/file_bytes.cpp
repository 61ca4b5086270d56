/*
 * Reads a file in one go, and turns any std::exception on the way, such as for a missing file or
 * one above 2147483647 bytes, into an empty result.
 */
#include "base/file_bytes.h"

#include <fstream>

#include "base/failure.h"
#include "base/rounding.h"

namespace vexo {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
  std::string bytes;
  const bool read = Attempt([&] {
    const int size = Narrow(static_cast<std::int64_t>(std::filesystem::file_size(file)));
    std::ifstream stream(file, std::ios::binary);
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    bytes.resize(size);
    stream.read(bytes.data(), size);
  });
  if (!read) return std::nullopt;
  return bytes;
}

}  // namespace vexo
