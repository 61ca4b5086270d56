#pragma once

#include "platform/ini_file.h"

namespace vexo {

// An INI file that is read whole at construction and written back only by UpdateFile, in the
// encoding that its byte-order mark named (else ANSI). A missing file gives an empty one.
class TMemIniFile final : public TCustomIniFile {
 public:
  explicit TMemIniFile(std::wstring fileName);

  std::optional<std::wstring> Find(const std::wstring& section,
                                   const std::wstring& key) const override;
  void Store(const std::wstring& section, const std::wstring& key,
             const std::wstring& value) override;
  void UpdateFile() const;

 private:
  // Where the key stands, or else the line before which it belongs, if its section exists.
  struct TPlace {
    std::optional<std::size_t> Line;
    bool Found = false;
  };
  TPlace Locate(const std::wstring& section, const std::wstring& key) const;

  std::wstring FileName;
  std::string ByteOrderMark;
  std::vector<std::wstring> Lines;
};

}  // namespace vexo
