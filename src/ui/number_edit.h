// Numeric fields. Value is in base units (millimetres for lengths) and shown times Koef. Typing
// updates Value at once, within the limits; leaving the field makes Value what is shown.
#pragma once

#include "forms/text_controls.h"

namespace vexo {

enum class TVexoValueType { vtInteger, vtFloat };
enum class TVexoConvertType { ctMM, ctM, ctInch, ctYard, ctMM2, ctM2, ctInch2, ctYard2 };

// Two equal limits are no limits.
struct TNumberFormat {
  TVexoValueType ValueType = TVexoValueType::vtInteger;
  int Decimal = 2;
  double MinValue = 0;
  double MaxValue = 0;
  bool EnableConvert = false;
  double MinKoef = 0.001;
  double MaxKoef = 1000;
  double Koef = 1;
};

// A length in millimetres that follows the dialog's choice of unit.
constexpr TNumberFormat LengthFormat(double minMm, double maxMm) {
  return {.ValueType = TVexoValueType::vtFloat,
          .MinValue = minMm,
          .MaxValue = maxMm,
          .EnableConvert = true};
}

// A number with decimals that is shown the same in every unit.
constexpr TNumberFormat FloatFormat(double min = 0, double max = 0) {
  return {.ValueType = TVexoValueType::vtFloat, .MinValue = min, .MaxValue = max};
}

// The value model of both numeric controls. A failure inside it never reaches the dialog.
class TNumberEdit : public TEdit {
 public:
  double Value() const { return FValue; }
  void SetValue(double value);

  double Koef() const { return Format.Koef; }
  void SetKoef(double koef);

  // Does nothing unless conversion is enabled.
  void SetConvertType(TVexoConvertType unit);
  TVexoConvertType ConvertTo() const { return FConvertTo; }
  bool EnableConvert() const { return Format.EnableConvert; }

  // These take effect when the value is next set or shown.
  void SetDecmail(int decimals) { Format.Decimal = decimals; }
  void SetValueType(TVexoValueType type) { Format.ValueType = type; }
  void SetMinValue(double value) { Format.MinValue = value; }
  void SetMaxValue(double value) { Format.MaxValue = value; }
  void SetMinKoef(double koef) { Format.MinKoef = koef; }
  void SetMaxKoef(double koef) { Format.MaxKoef = koef; }

  // Whether the text is a complete number.
  bool IsNumText(std::wstring_view text) const;

  void RewriteTexts(const TTextRewriter& rewrite) override { TControl::RewriteTexts(rewrite); }

  // Leaving the field does not round a value that code has set.
  bool KeepsUntypedValue = false;

  TEvent<> OnExit;

 protected:
  TNumberEdit(TControl& parent, std::wstring name, TBounds bounds, const TNumberFormat& format,
              DWORD style);

  // `method` is the middle of the crash message, with its blanks.
  virtual void Failed(std::wstring_view method) = 0;
  virtual int ParseInteger(const std::wstring& text) const = 0;

  void Guarded(std::wstring_view method, const std::function<void()>& action);
  double CheckValue(double value) const;
  bool IsValidChar(wchar_t key) const;
  LRESULT HandleMessage(const TMessage& message) override;

 private:
  void Change() override;
  double ShownValue() const;
  void TakeTypedValue();
  void TakeShownValue();
  double CheckKValue(double koef) const;
  bool NeedsTextFix(double typed, double limited) const;
  bool IsFloat() const { return Format.ValueType == TVexoValueType::vtFloat; }
  void ShowValue(double value, bool& guard);

  TNumberFormat Format;
  double FValue = 0;
  TVexoConvertType FConvertTo = TVexoConvertType::ctMM;
  bool Typed = false;      // since the value was last set
  bool StopCheck = false;  // the control is writing its own text: nothing to parse
  bool FromEdit = false;   // Change is correcting the text: nothing to parse or to report
};

// The field of the plot and time dialogs. It writes its failures to the crash log.
class TVexoNumericEdit final : public TNumberEdit {
 public:
  TVexoNumericEdit(TControl& parent, std::wstring name, TBounds bounds,
                   const TNumberFormat& format = {}, double value = 0);
  std::wstring_view ClassName() const override { return L"TVexoNumericEdit"; }

 private:
  void Failed(std::wstring_view method) override;
  int ParseInteger(const std::wstring& text) const override;
  void KeyDown(WPARAM key) override;
  void KeyPress(wchar_t& key) override;
};

}  // namespace vexo
