#include "platform/mem_ini_file.h"

#include <cstring>
#include <string_view>

#include "base/text.h"
#include "platform/encoding.h"
#include "platform/files.h"

namespace vexo {
namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16Mark = "\xFF\xFE";
constexpr std::string_view Utf16BigEndianMark = "\xFE\xFF";

std::string InWindowsByteOrder(std::string bytes, std::string_view mark) {
  if (mark == Utf16BigEndianMark)
    for (std::size_t i = 1; i < bytes.size(); i += 2) std::swap(bytes[i - 1], bytes[i]);
  return bytes;
}

std::wstring DecodeAs(std::string_view mark, const std::string& bytes) {
  if (mark.size() != Utf16Mark.size()) return Decode(bytes, mark.empty() ? CP_ACP : CP_UTF8);
  std::wstring text(bytes.size() / 2, L'\0');
  std::memcpy(text.data(), InWindowsByteOrder(bytes, mark).data(), 2 * text.size());
  return text;
}

std::string EncodeAs(std::string_view mark, const std::wstring& text) {
  if (mark.size() != Utf16Mark.size()) return Encode(text, mark.empty() ? CP_ACP : CP_UTF8);
  return InWindowsByteOrder({reinterpret_cast<const char*>(text.data()), 2 * text.size()}, mark);
}

}  // namespace

TMemIniFile::TMemIniFile(std::wstring fileName) : FileName(std::move(fileName)) {
  if (!FileExists(FileName)) return;
  const std::string bytes = ReadWholeFile(FileName);
  for (const std::string_view mark : {Utf8Mark, Utf16Mark, Utf16BigEndianMark})
    if (bytes.starts_with(mark)) ByteOrderMark = mark;

  const std::wstring text = DecodeAs(ByteOrderMark, bytes.substr(ByteOrderMark.size()));
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(L'\n', start), text.size());
    Lines.push_back(Trim(text.substr(start, end - start)));
    start = end + 1;
  }
}

TMemIniFile::TPlace TMemIniFile::Locate(const std::wstring& section,
                                        const std::wstring& key) const {
  TPlace place;
  bool inSection = false;
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    const std::wstring_view line = Lines[i];
    if (line.starts_with(L'[') && line.ends_with(L']'))
      inSection = SameText(Trim(line.substr(1, line.size() - 2)), section);
    if (!inSection || line.empty() || line.starts_with(L';')) continue;

    const std::size_t equals = line.find(L'=');
    if (equals != line.npos && SameText(Trim(line.substr(0, equals)), key)) return {i, true};
    place.Line = i + 1;
  }
  return place;
}

std::optional<std::wstring> TMemIniFile::Find(const std::wstring& section,
                                              const std::wstring& key) const {
  const TPlace place = Locate(section, key);
  if (!place.Found) return std::nullopt;
  const std::wstring& line = Lines[*place.Line];
  return Trim(line.substr(line.find(L'=') + 1));
}

void TMemIniFile::Store(const std::wstring& section, const std::wstring& key,
                        const std::wstring& value) {
  const TPlace place = Locate(section, key);
  const std::wstring line = key + L'=' + value;
  if (place.Found) {
    Lines[*place.Line] = line;
  } else if (place.Line) {
    Lines.insert(Lines.begin() + *place.Line, line);
  } else {
    Lines.insert(Lines.end(), {L'[' + section + L']', line});
  }
}

void TMemIniFile::UpdateFile() const {
  std::wstring text;
  for (const std::wstring& line : Lines) text += line + L"\r\n";
  ReplaceWholeFile(FileName, ByteOrderMark + EncodeAs(ByteOrderMark, text));
}

}  // namespace vexo
