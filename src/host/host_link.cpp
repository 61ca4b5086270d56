/*
 * Holds on to the Application object alone and asks it afresh for the document and the selection
 * at each call. The state check goes from connection to document to selection, and tries each step
 * only if the one before it worked.
 */
#include "host/host_link.h"

#include "base/failure.h"

namespace vexo {
namespace {

constexpr CLSID ApplicationClass{
    0x63755935, 0xC25A, 0x42DF, {0x87, 0xA1, 0x51, 0xF1, 0x44, 0xA0, 0xC2, 0x16}};
constexpr IID ApplicationInterface{
    0x95CD20AA, 0xAD72, 0x11D3, {0xB0, 0x86, 0x00, 0x10, 0xA4, 0xF5, 0xC3, 0x35}};

constexpr TMember ActiveDocumentProperty = MemberCode("aiAD");
constexpr TMember SelectionProperty = MemberCode("sele");

}  // namespace

THostState THostLink::CheckHostState() {
  THostState state;
  state.Connected = FHostApp || Attempt([&] {
                      FHostApp = TDispatch::Create(ApplicationClass, ApplicationInterface);
                    });
  state.HasDocument = state.Connected && Attempt([&] { ActiveDocument(); });
  // A failure here leaves the count at 0, which reads as nothing selected.
  if (state.HasDocument) Attempt([&] { state.SelectionCount = SelectedItems().size(); });
  return state;
}

TDispatch THostLink::ActiveDocument() const {
  return FHostApp.Get(ActiveDocumentProperty).ToObject();
}

std::vector<TDispatch> THostLink::SelectedItems() const {
  const TVariant selection = ActiveDocument().Get(SelectionProperty);
  std::vector<TDispatch> items;
  // An empty value means no selection; ToArray would throw a type mismatch for it.
  if (!selection.IsEmpty())
    for (const TVariant& item : selection.ToArray()) items.push_back(item.ToObject());
  return items;
}

}  // namespace vexo
