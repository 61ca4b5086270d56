#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace vexo {

// A file with the given content, for as long as the object lives.
struct TScratchFile {
  const std::filesystem::path Path =
      std::filesystem::temp_directory_path() / ("vexo" + std::to_string(std::random_device{}()));

  explicit TScratchFile(const std::string& bytes) {
    std::ofstream(Path, std::ios::binary) << bytes;
  }
  TScratchFile(const TScratchFile&) = delete;
  TScratchFile& operator=(const TScratchFile&) = delete;
  ~TScratchFile() { std::filesystem::remove(Path); }
};

}  // namespace vexo
