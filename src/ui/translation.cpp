#include "ui/translation.h"

#include "base/failure.h"
#include "base/text.h"
#include "platform/files.h"

namespace vexo {
namespace {

constexpr wchar_t Section[] = L"Language";

}  // namespace

TTranslation::TTranslation() {
  Attempt([this] { LanguageIni.emplace(LanguageFile); });
}

std::wstring TTranslation::TranslateText(std::wstring_view text) {
  const std::wstring key = Trim(text);
  if (key.empty() || !LanguageIni) return key;
  const std::optional<std::wstring> translation = LanguageIni->Find(Section, key);
  if (!translation && CollectMissing && key.find(L'=') == key.npos) {
    LanguageIni->Store(Section, key, key);
    SaveLanguageFile();
  }
  return translation.value_or(key);
}

void TTranslation::TranslateObject(TComponent& component) {
  component.RewriteTexts([this](const std::wstring& text) { return TranslateText(text); });
  if (auto* tree = dynamic_cast<THasTreeNodes*>(&component))
    for (int node = 0; const std::wstring& text : tree->Items())
      tree->SetItem(node++, TranslateText(text));
}

void TTranslation::TranslateTree(TComponent& component) {
  TranslateObject(component);
  for (TComponent* owned : component.Components) TranslateTree(*owned);
}

void TTranslation::TranslateFormTexts(TForm& form, std::wstring_view title, bool collect) {
  Attempt([&] {
    if (!title.empty() && form.DerivesDirectlyFromTForm())
      form.SetCaption(form.Caption() + L" - " + TranslateText(title));
    CreateFolderPath(FolderOf(LanguageFile));
    SetCollectMissing(collect);
    TranslateTree(form);
    if (CollectMissing) SaveLanguageFile();
  });
}

}  // namespace vexo
