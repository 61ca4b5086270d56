#include "forms/lists.h"

#include "forms/canvas.h"
#include "platform/encoding.h"

namespace vexo {
namespace {

constexpr int DropDownHeight = 200;
constexpr int SwatchSize = 16;
constexpr UINT CheckedImage = INDEXTOSTATEIMAGEMASK(2);
constexpr UINT UncheckedImage = INDEXTOSTATEIMAGEMASK(1);

}  // namespace

std::wstring TStringListControl::ItemText(int index) const {
  const LRESULT length = Send(Messages.GetTextLength, index);
  if (length <= 0) return {};
  std::wstring text(length, L'\0');
  text.resize(Send(Messages.GetText, index, text.data()));
  return text;
}

std::vector<std::wstring> TStringListControl::Items() const {
  std::vector<std::wstring> items;
  for (int i = 0; i < ItemCount(); ++i) items.push_back(ItemText(i));
  return items;
}

void TStringListControl::SetItem(int index, const std::wstring& text) {
  const int selected = ItemIndex();
  Send(Messages.Delete, index);
  Send(Messages.Insert, index, text.c_str());
  SetItemIndex(selected);
}

void TStringListControl::SetItems(const std::vector<std::wstring>& items) {
  Send(Messages.Clear);
  for (const std::wstring& item : items) Send(Messages.Insert, ItemCount(), item.c_str());
}

int TStringListControl::IndexOf(const std::wstring& text) const {
  for (int i = 0; i < ItemCount(); ++i)
    if (SameText(ItemText(i), text)) return i;
  return -1;
}

void TStringListControl::RewriteTexts(const TTextRewriter& rewrite) {
  TControl::RewriteTexts(rewrite);
  for (int i = 0; i < ItemCount(); ++i) SetItem(i, rewrite(ItemText(i)));
}

TComboBox::TComboBox(TControl& parent, std::wstring name, TBounds bounds,
                     const std::vector<std::wstring>& items, int itemIndex)
    : TStringListControl(parent, std::move(name),
                         {bounds.Left, bounds.Top, bounds.Width, DropDownHeight},
                         {WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
                         {CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_INSERTSTRING,
                          CB_DELETESTRING, CB_RESETCONTENT, CB_GETCURSEL, CB_SETCURSEL}) {
  SetItems(items);
  SetItemIndex(itemIndex);
}

// Enter or Esc in the open list only closes the list: it must not also cut, or close the dialog.
LRESULT TComboBox::HandleMessage(const TMessage& message) {
  if (message.Id == WM_KEYDOWN)
    KeyClosedList =
        (message.WParam == VK_RETURN || message.WParam == VK_ESCAPE) && Send(CB_GETDROPPEDSTATE);
  if (message.Id == WM_CHAR && std::exchange(KeyClosedList, false)) return 0;
  if (message.Id == CB_SETCURSEL) Reported.reset();
  return TStringListControl::HandleMessage(message);
}

// The selection follows the mouse over the open list without a word, and a key may close the list
// on it. A click does report its item, but only after the list has closed.
void TComboBox::HandleCommand(int code) {
  switch (code) {
    case CBN_DROPDOWN:
      OpenedAt = ItemIndex();
      return Reported.reset();
    case CBN_CLOSEUP:
      if (ItemIndex() != Reported.value_or(OpenedAt)) ReportChange();
      return;
    case CBN_SELCHANGE:
      return ReportChange();
  }
}

void TComboBox::ReportChange() {
  if (std::exchange(Reported, ItemIndex()) != ItemIndex()) OnChange();
}

TListBox::TListBox(TControl& parent, std::wstring name, TBounds bounds)
    : TStringListControl(
          parent, std::move(name), bounds,
          {WC_LISTBOXW,
           LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP,
           WS_EX_CLIENTEDGE},
          {LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_INSERTSTRING, LB_DELETESTRING,
           LB_RESETCONTENT, LB_GETCURSEL, LB_SETCURSEL}) {}

void TListBox::HandleCommand(int code) {
  if (code == LBN_SELCHANGE) OnClick();
}

TListView::TListView(TControl& parent, std::wstring name, TBounds bounds,
                     std::vector<TColumn> columns)
    : TControl(&parent, std::move(name), bounds,
               {WC_LISTVIEWW, LVS_REPORT | WS_TABSTOP, WS_EX_CLIENTEDGE}),
      Columns(std::move(columns)),
      Swatches(ImageList_Create(SwatchSize, SwatchSize, ILC_COLOR24, 0, 4)) {
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  Send(LVM_SETIMAGELIST, LVSIL_SMALL, Swatches);
  for (std::size_t i = 0; i < Columns.size(); ++i) {
    const LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH,
                           .cx = Columns[i].Width,
                           .pszText = Columns[i].Caption.data()};
    Send(LVM_INSERTCOLUMNW, i, &column);
  }
}

std::vector<std::wstring> TListView::Items() const {
  std::vector<std::wstring> captions;
  for (const TColumn& column : Columns) captions.push_back(column.Caption);
  return captions;
}

void TListView::SetItem(int index, const std::wstring& text) {
  std::wstring& caption = Columns.at(index).Caption = text;
  const LVCOLUMNW column{.mask = LVCF_TEXT, .pszText = caption.data()};
  Send(LVM_SETCOLUMNW, index, &column);
}

int TListView::AddSwatch(TColor color) {
  TCanvas swatch({SwatchSize, SwatchSize});
  swatch.Rectangle({0, 0, SwatchSize, SwatchSize}, GetSysColor(COLOR_WINDOW));
  swatch.Rectangle({2, 2, SwatchSize - 2, SwatchSize - 2}, color, MakeColor(0, 0, 0));
  return ImageList_Add(Swatches, swatch.CopyBitmap().get(), nullptr);
}

void TListView::AddRow(TColor swatch, std::vector<std::wstring> subItems, bool checked) {
  LVITEMW item{.mask = LVIF_IMAGE,
               .iItem = ListView_GetItemCount(Handle()),
               .iImage = swatch == NoSwatch ? I_IMAGENONE : AddSwatch(swatch)};
  Send(LVM_INSERTITEMW, 0, &item);
  for (std::wstring& text : subItems) {
    ++item.iSubItem;
    item.pszText = text.data();
    Send(LVM_SETITEMTEXTW, item.iItem, &item);
  }
  SetChecked(item.iItem, checked);
}

bool TListView::Checked(int row) const {
  return Send(LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK) == CheckedImage;
}

void TListView::SetChecked(int row, bool checked) {
  const LVITEMW item{.state = checked ? CheckedImage : UncheckedImage,
                     .stateMask = LVIS_STATEIMAGEMASK};
  Send(LVM_SETITEMSTATE, row, &item);
}

// The control does not tell a text's length, only how much of it it has copied.
std::wstring TListView::RowCaption(int row) const {
  for (int room = MAX_PATH;; room *= 2) {
    std::wstring caption(room, L'\0');
    LVITEMW item{.pszText = caption.data(), .cchTextMax = room};
    caption.resize(Send(LVM_GETITEMTEXTW, row, &item));
    if (std::ssize(caption) < room - 1) return caption;
  }
}

void TListView::RewriteTexts(const TTextRewriter& rewrite) {
  TControl::RewriteTexts(rewrite);
  for (int row = 0; row < ListView_GetItemCount(Handle()); ++row) {
    std::wstring caption = rewrite(RowCaption(row));
    const LVITEMW item{.pszText = caption.data()};
    Send(LVM_SETITEMTEXTW, row, &item);
  }
}

void TListView::HandleNotification(const NMHDR& header) {
  if (header.code != LVN_ITEMCHANGED) return;
  const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
  if ((change.uOldState ^ change.uNewState) & LVIS_STATEIMAGEMASK) OnChange(change.iItem);
}

}  // namespace vexo
