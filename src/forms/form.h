// A top-level window. All forms are fixed-size tool windows that open in the middle of the screen,
// stay on top, and see every key before the focused control does.
#pragma once

#include "forms/control.h"

namespace vexo {

enum class TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6 };

struct TFormDesign {
  std::wstring_view ClassName;
  std::wstring Caption;
  SIZE ClientSize;
  std::wstring_view ParentClassName = L"TForm";
};

// Dispatches the messages that are waiting, so that windows stay alive during long work.
void ProcessMessages();

class TForm : public TCaptionControl {
 public:
  explicit TForm(const TFormDesign& design);

  std::wstring_view ClassName() const final { return Design.ClassName; }
  bool DerivesDirectlyFromTForm() const { return Design.ParentClassName == L"TForm"; }

  void SetClientSize(SIZE size);

  void Show();

  // The thread's other windows are disabled meanwhile, and get their state and focus back.
  TModalResult ShowModal();

  // A modal form only takes the result mrCancel, and closes when its loop next runs.
  void Close();
  void CloseOnEscape();

  TModalResult ModalResult = TModalResult::mrNone;

  TEvent<> OnShow;
  TEvent<> OnActivate;
  TEvent<bool&> OnCloseQuery;  // either of these two
  TEvent<bool&> OnClose;       // refuses by clearing the flag
  TEvent<> OnRelease;          // after a modeless form has closed; may destroy the form
  TEvent<int> OnMouseWheel;

 protected:
  LRESULT HandleMessage(const TMessage& message) override;

 private:
  friend class TControl;

  void RunModalLoop();
  bool MayClose();
  void RestoreFocus();
  void FocusNext(int step);
  void SetTooltip(HWND control, std::wstring text);

  TFormDesign Design;
  bool Modal = false;
  bool Showing = false;
  TControl* ActiveControl = nullptr;
  HWND Tooltips = nullptr;  // owned by the form's window, and destroyed with it
};

}  // namespace vexo
