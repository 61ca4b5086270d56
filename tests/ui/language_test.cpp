/*
 * Checks the two ways of changing a form's language. Localisation looks texts up by numbers
 * computed from component names, in a section for the form's class; translation looks them up by
 * the original text itself. Both walk over the same sample form, whose label, list, number field
 * and menu show which texts each way replaces and which it leaves alone. Files have to be in place
 * before the load or the call that reads them.
 */
#include "forms/buttons.h"
#include "forms/containers.h"
#include "forms/lists.h"
#include "support/windows_test.h"
#include "ui/localisation.h"
#include "ui/number_edit.h"
#include "ui/translation.h"

namespace vexo {
namespace {

// Every item reports the same submenu, so a chain of these objects is enough to test how deep a
// walk goes.
struct TMenuItems : THasItems {
  std::vector<std::wstring> Items() const override { return Captions; }
  void SetItem(int index, const std::wstring& text) override { Captions[index] = text; }
  THasItems* SubItems(int) override { return Below; }

  std::vector<std::wstring> Captions{L"item"};
  TMenuItems* Below = nullptr;
};

struct TPopupMenu : TComponent, TMenuItems {
  using TComponent::TComponent;
  std::wstring_view ClassName() const override { return L"TPopupMenu"; }
};

// The keys of these names: Label1 0023222, Button1 0034195, A 0000196, AB 0004554, B 0000199.
struct TSampleFm : TForm {
  // The parent class can be changed while the class name, and so the section name, stays the same.
  explicit TSampleFm(std::wstring_view parentClass = L"TForm")
      : TForm({L"TSampleFm", L"Sample", {200, 100}, parentClass}) {}

  TPanel Panel{*this, L"Panel", {}};
  TLabel Label1{Panel, L"Label1", {}, L"Units  "};
  TButton Button1{*this, L"Button1", {}, L"Go"};
  TComboBox A{*this, L"A", {}, {L"mm", L"M", L"inch"}, 2};
  TVexoNumericEdit AB{*this, L"AB", {}};
  TPopupMenu B{this, L"B"};
};

// Button texts come from the section spelled as in the first line of this file, so Ja under
// [ButtonCaptions] has no effect. The key 1 is ignored because indexes have three digits. An entry
// that is present but empty still replaces the built-in text, and entries not in the file keep
// theirs.
TEST(Catalogue, TheLanguageFileReplacesEntriesByPaddedIndex) {
  PutFile(CatalogueFile,
          "[buttoncapaitions]\n002=Ok\n1=Nein\n[ButtonCaptions]\n000=Ja\n"
          "[Errors]\n001=\n101=x\n[ProgressCaptions5]\n003=Zeit\n[ProgressCaptions7]\n000=x\n");
  const TMessageCatalogue messages = LoadMessageCatalogue();
  EXPECT_EQ(messages.MsgButtons[0], L"Yes");
  EXPECT_EQ(messages.MsgButtons[1], L"No");
  EXPECT_EQ(messages.MsgButtons[2], L"Ok");
  EXPECT_EQ(messages.MsgErrors[1], L"");
  EXPECT_EQ(messages.MsgProgress[5][3], L"Zeit");
  EXPECT_EQ(messages.MsgProgress[1][20], L" Mark plotted");
}

TEST(Localisation, KeysComeFromComponentNames) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"Label1", L"0023222"}, {L"HelpButton", L"0053977"}, {L"A", L"0000196"}, {L"", L"0000000"}};
  for (const auto& [name, key] : cases) EXPECT_EQ(ComponentNameKey(name), key);
  // Swapping two letters this late in a name does not change the key, so different components can
  // end up with the same key and share a text.
  EXPECT_EQ(ComponentNameKey(L"TwelveLettersABz"), ComponentNameKey(L"TwelveLettersBAz"));
}

// Key -1 is the form's caption, and a suffix such as _2 picks an item by its index. The selected
// item gets its new text without OnChange firing. The number field keeps its 0 although its key is
// in the file, and menus are followed one level down, so the third level stays as it was.
TEST(Localisation, ReplacesCaptionsAndItemsButKeepsTheSelection) {
  PutFile(CatalogueFile, Utf16File(L"[TSampleFm]\r\n-1=Проба\r\n0023222=Меры\r\n0000196_2=дюйм\r\n"
                                   L"0004554=7\r\n0000199_0_0=b\r\n0000199_0_0_0=c\r\n"));
  TSampleFm form;
  TMenuItems second, third;
  form.B.Below = &second;
  second.Below = &third;
  form.A.OnChange = [] { ADD_FAILURE(); };
  LocalizeForm(form);
  EXPECT_EQ(form.Caption(), L"Проба");
  EXPECT_EQ(form.Label1.Caption(), L"Меры");
  EXPECT_EQ(form.Button1.Caption(), L"Go");
  EXPECT_EQ(form.A.Text(), L"дюйм");
  EXPECT_EQ(form.AB.Text(), L"0");
  EXPECT_THAT(second.Captions, ElementsAre(L"b"));
  EXPECT_THAT(third.Captions, ElementsAre(L"item"));

  // With another parent class, the section of the same form name no longer supplies the caption.
  TSampleFm derived(L"TOtherFm");
  LocalizeForm(derived);
  EXPECT_EQ(derived.Caption(), L"Sample");
}

// Without a hint file the designed hint stays. Once the file exists, a control missing from it
// loses its hint, # becomes a line break, and the number field gets no hint even with an entry.
TEST(Localisation, AHintFileAloneDecidesTheHints) {
  TSampleFm form;
  form.Button1.SetHint(L"design");
  LocalizeForm(form);
  EXPECT_EQ(form.Button1.Hint(), L"design");

  PutFile(HintFile, "[TSampleFm]\n0023222=two#lines\n0004554=number\n");
  LocalizeForm(form);
  EXPECT_EQ(form.Button1.Hint(), L"");
  EXPECT_EQ(form.Label1.Hint(), L"two\rlines");
  EXPECT_EQ(form.AB.Hint(), L"");
}

TEST(Localisation, CanWriteTheFilesThatATranslatorStartsFrom) {
  // The prefix starts without this folder, so it is made before anything is written.
  CreateFolderPath(FolderOf(CatalogueFile));
  TSampleFm form;
  LoadMessageCatalogue(TTextDirection::Write);
  LocalizeForm(form, TTextDirection::Write);
  for (const char* line : {"002=OK", "-1=Sample", "0034195=Go", "0000196_1=M"})
    EXPECT_THAT(ReadWholeFile(CatalogueFile), HasSubstr(line));
  EXPECT_THAT(ReadWholeFile(HintFile), HasSubstr("0034195=Button2"));
}

// The file is read when the object is built, so the second PutFile comes too late and Go stays.
// Lookup ignores case and outer spaces: "Units  " finds units. The title is translated too and
// joined to the caption with a dash, and unknown text comes back trimmed.
TEST(Translation, TranslatesAFormFromTheFileAsItWasAtLoad) {
  PutFile(LanguageFile, "\xEF\xBB\xBF[Language]\r\nunits=Maße\r\ninch=Zoll\r\nTitle=Titel\r\n");
  TTranslation translation;
  PutFile(LanguageFile, "[Language]\r\nGo=Los\r\n");

  TSampleFm form;
  translation.TranslateFormTexts(form, L"Title");
  EXPECT_EQ(form.Caption(), L"Sample - Titel");
  EXPECT_EQ(form.Label1.Caption(), L"Maße");
  EXPECT_EQ(form.Button1.Caption(), L"Go");
  EXPECT_EQ(form.A.Text(), L"Zoll");
  EXPECT_EQ(translation.TranslateText(L"  Unknown \t"), L"Unknown");
}

// Tree nodes are trimmed even when no translation is found. In the list, the caption of the row
// changes while the column heading with the same text does not, and the popup menu is left alone
// as well.
TEST(Translation, ReachesTreeNodesAndTheCaptionsOfListItems) {
  struct TTreeView final : TComponent, THasTreeNodes {
    using TComponent::TComponent;
    std::wstring_view ClassName() const override { return L"TTreeView"; }
    std::vector<std::wstring> Items() const override { return Nodes; }
    void SetItem(int index, const std::wstring& text) override { Nodes[index] = text; }

    std::vector<std::wstring> Nodes{L"root ", L"item"};
  };
  PutFile(LanguageFile, "[Language]\r\nitem=Ding\r\n");
  TSampleFm form;
  TTreeView tree(&form, L"Tree");
  TListView list(form, L"List", {}, {{L"item", 50}, {L"", 50}});
  list.AddRow(TListView::NoSwatch, {L"item"}, true);
  wchar_t text[8] = L"item";
  ListView_SetItemText(list.Handle(), 0, 0, text);

  TTranslation().TranslateFormTexts(form, L"");
  EXPECT_THAT(tree.Nodes, ElementsAre(L"root", L"Ding"));
  ListView_GetItemText(list.Handle(), 0, 0, text, std::size(text));
  EXPECT_STREQ(text, L"Ding");
  EXPECT_THAT(list.Items(), ElementsAre(L"item", L""));
  EXPECT_THAT(form.B.Captions, ElementsAre(L"item"));
}

// An ordinary run creates the folder but no file. Collecting writes each text as its own
// translation, in the order of the controls; a=b is left out, since a key cannot contain the
// equals sign.
TEST(Translation, WritesTheFileOnlyWhenCollecting) {
  TTranslation translation;
  TSampleFm form;
  translation.TranslateFormTexts(form, L"");
  EXPECT_TRUE(FolderExists(FolderOf(LanguageFile)));
  EXPECT_FALSE(FileExists(LanguageFile));

  form.Button1.SetCaption(L"a=b");
  translation.TranslateFormTexts(form, L"", true);
  EXPECT_EQ(ReadWholeFile(LanguageFile),
            "[Language]\r\nSample=Sample\r\nUnits=Units\r\nmm=mm\r\nM=M\r\ninch=inch\r\n");
}

}  // namespace
}  // namespace vexo
