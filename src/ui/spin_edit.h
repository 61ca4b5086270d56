#pragma once

#include "base/rounding.h"
#include "ui/number_edit.h"
#include "ui/spin_button.h"

namespace vexo {

// A numeric field whose buttons and arrow keys step the value. It keeps its failures to itself.
class TVexoSpinEdit : public TNumberEdit {
 public:
  TVexoSpinEdit(TControl& parent, std::wstring name, TBounds bounds,
                const TNumberFormat& format = {});
  std::wstring_view ClassName() const override { return L"TVexoSpinEdit"; }

  int ValueInteger() const { return Round(Value()); }
  void UpClick() { Step(Increment); }
  void DownClick() { Step(-Increment); }
  void HideSpin();

  TVexoSpinButton Button{*this, {0, 0, 15, 17}};
  double Increment = 1;
  bool EditorEnabled = true;  // off: no cutting and pasting
  bool AutoSelect = true;

 private:
  void Failed(std::wstring_view) override {}
  int ParseInteger(const std::wstring& text) const override;
  LRESULT HandleMessage(const TMessage& message) override;
  void KeyDown(WPARAM key) override;
  void KeyPress(wchar_t& key) override;

  void Step(double change);
  int MinEditHeight() const;
  void FitButton();
  void FitEditRect();
};

}  // namespace vexo
