// INI files. Section and key names are compared without regard to case; a value that is missing
// or does not parse gives the caller's default, and numbers follow the user's locale.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vexo {

class TCustomIniFile {
 public:
  virtual ~TCustomIniFile() = default;

  virtual std::optional<std::wstring> Find(const std::wstring& section,
                                           const std::wstring& key) const = 0;
  virtual void Store(const std::wstring& section, const std::wstring& key,
                     const std::wstring& value) = 0;
};

// Reads and writes through the profile-string functions, each time at once.
class TIniFile final : public TCustomIniFile {
 public:
  explicit TIniFile(std::wstring fileName) : FileName(std::move(fileName)) {}

  std::optional<std::wstring> Find(const std::wstring& section,
                                   const std::wstring& key) const override;
  void Store(const std::wstring& section, const std::wstring& key,
             const std::wstring& value) override;

  std::vector<std::wstring> SectionNames() const;
  void EraseSection(const std::wstring& section);

 private:
  std::wstring FileName;
};

// The typed values of one section.
class TIniSection {
 public:
  TIniSection(TCustomIniFile& file, std::wstring name) : File(file), Name(std::move(name)) {}

  std::wstring ReadString(const std::wstring& key, const std::wstring& fallback) const;
  int ReadInteger(const std::wstring& key, int fallback) const;
  double ReadFloat(const std::wstring& key, double fallback) const;
  bool ReadBool(const std::wstring& key, bool fallback) const;

  void WriteString(const std::wstring& key, const std::wstring& value) const;
  void WriteInteger(const std::wstring& key, int value) const;
  void WriteFloat(const std::wstring& key, double value) const;
  void WriteBool(const std::wstring& key, bool value) const;

 private:
  TCustomIniFile& File;
  std::wstring Name;
};

}  // namespace vexo
