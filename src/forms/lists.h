#pragma once

#include <windows.h>
#include <commctrl.h>

#include <optional>

#include "base/color.h"
#include "forms/control.h"

namespace vexo {

// What combo boxes and list boxes have in common. Changing items or index fires nothing.
class TStringListControl : public TControl, public THasItems, public THasItemIndex {
 public:
  std::vector<std::wstring> Items() const override;
  void SetItem(int index, const std::wstring& text) override;
  void SetItems(const std::vector<std::wstring>& items);

  int ItemCount() const override { return Send(Messages.GetCount); }
  int ItemIndex() const override { return Send(Messages.GetSelection); }
  void SetItemIndex(int index) override { Send(Messages.SetSelection, index); }

  // The selected item; empty when there is none.
  std::wstring Text() const { return ItemText(ItemIndex()); }

  // Without regard to case; -1 when the list does not hold the text.
  int IndexOf(const std::wstring& text) const;

  void RewriteTexts(const TTextRewriter& rewrite) override;

 protected:
  struct TMessages {
    UINT GetCount, GetTextLength, GetText, Insert, Delete, Clear, GetSelection, SetSelection;
  };

  TStringListControl(TControl& parent, std::wstring name, TBounds bounds, TWindowStyle style,
                     const TMessages& messages)
      : TControl(&parent, std::move(name), bounds, style), Messages(messages) {}

 private:
  std::wstring ItemText(int index) const;

  TMessages Messages;
};

// A drop-down list without free text.
class TComboBox final : public TStringListControl {
 public:
  TComboBox(TControl& parent, std::wstring name, TBounds bounds,
            const std::vector<std::wstring>& items = {}, int itemIndex = 0);
  std::wstring_view ClassName() const override { return L"TComboBox"; }

  // However the user closes the list, this has run once for the item that it then shows.
  TEvent<> OnChange;

 private:
  LRESULT HandleMessage(const TMessage& message) override;
  void HandleCommand(int code) override;
  void ReportChange();

  bool KeyClosedList = false;
  int OpenedAt = -1;            // the item that was shown when the list opened
  std::optional<int> Reported;  // the last that OnChange has run for since then
};

class TListBox final : public TStringListControl {
 public:
  TListBox(TControl& parent, std::wstring name, TBounds bounds);
  std::wstring_view ClassName() const override { return L"TListBox"; }

  void SetTabWidth(int dialogUnits) { Send(LB_SETTABSTOPS, 1, &dialogUnits); }

  TEvent<> OnClick;

 private:
  void HandleCommand(int code) override;
};

// A report with a check box and an optional colour swatch in each row. Its items are the headings.
class TListView final : public TControl, public THasItems {
 public:
  struct TColumn {
    std::wstring Caption;
    int Width;
  };

  TListView(TControl& parent, std::wstring name, TBounds bounds, std::vector<TColumn> columns);
  std::wstring_view ClassName() const override { return L"TListView"; }

  std::vector<std::wstring> Items() const override;
  void SetItem(int index, const std::wstring& text) override;

  static constexpr TColor NoSwatch = -1;
  void AddRow(TColor swatch, std::vector<std::wstring> subItems, bool checked);

  bool Checked(int row) const;
  void SetChecked(int row, bool checked);

  // The rows' captions, which stand in the first column; not the headings or the other columns.
  void RewriteTexts(const TTextRewriter& rewrite) override;

  TEvent<int> OnChange;  // the row whose check box changed

 private:
  void HandleNotification(const NMHDR& header) override;
  int AddSwatch(TColor color);
  std::wstring RowCaption(int row) const;

  std::vector<TColumn> Columns;
  HIMAGELIST Swatches;  // owned by the native control
};

}  // namespace vexo
