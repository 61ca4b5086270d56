// The translation file of the weeding command, in which each English text is its own key.
#pragma once

#include <optional>

#include "forms/form.h"
#include "platform/mem_ini_file.h"

namespace vexo {

inline constexpr wchar_t LanguageFile[] = L"C:\\Vexo\\Vexo6\\ini\\Language.ini";

class TTranslation {
 public:
  // Reads the file, once. One that is missing or cannot be read translates nothing.
  TTranslation();

  // The trimmed text's translation, or else the trimmed text.
  std::wstring TranslateText(std::wstring_view text);

  // Appends the title to the caption and translates all texts of the form; never fails. With
  // `collect`, this and later translations add the texts that the file lacks to it.
  void TranslateFormTexts(TForm& form, std::wstring_view title, bool collect = false);

  void SetCollectMissing(bool collect) { CollectMissing = collect; }
  void SaveLanguageFile() const { LanguageIni.value().UpdateFile(); }

 private:
  void TranslateObject(TComponent& component);
  void TranslateTree(TComponent& component);

  std::optional<TMemIniFile> LanguageIni;
  bool CollectMissing = false;
};

}  // namespace vexo
