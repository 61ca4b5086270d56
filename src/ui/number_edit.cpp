#include "ui/number_edit.h"

#include <algorithm>

#include "base/failure.h"
#include "base/scoped_value.h"
#include "base/text.h"
#include "base/units.h"
#include "platform/locale.h"
#include "ui/crash_log.h"

namespace vexo {
namespace {

double Limit(double value, double min, double max) {
  if (min == max) return value;
  return value < min ? min : std::min(value, max);
}

double FactorOf(TVexoConvertType unit, double current) {
  using enum TVexoConvertType;
  if (unit == ctMM || unit == ctMM2) return 1;
  if (unit == ctM) return 0.001;
  return unit == ctInch ? 1 / MmPerInch : current;
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

void LogCrash(std::wstring_view method, const TComponent& where) {
  WriteCrashLog(std::wstring(L"Crash TVexoNumericEdit.").append(method).append(where.ClassName()));
}

}  // namespace

TNumberEdit::TNumberEdit(TControl& parent, std::wstring name, TBounds bounds,
                         const TNumberFormat& format, DWORD style)
    : TEdit(parent, std::move(name), bounds, L"0", style), Format(format) {}

void TNumberEdit::Guarded(std::wstring_view method, const std::function<void()>& action) {
  if (!Attempt(action)) Failed(method);
}

double TNumberEdit::CheckValue(double value) const {
  return Limit(value, Format.MinValue, Format.MaxValue);
}

double TNumberEdit::CheckKValue(double koef) const {
  return Limit(koef, Format.MinKoef, Format.MaxKoef);
}

void TNumberEdit::ShowValue(double value, bool& guard) {
  const double shown = value * Koef();
  const TScopedValue writing(guard, true);
  SetText(IsFloat() ? FormatFixed(shown, Format.Decimal, DecimalSeparator())
                    : std::to_wstring(Round(shown)));
}

void TNumberEdit::SetValue(double value) {
  FValue = CheckValue(value);
  Typed = false;
  Guarded(L"SetValue  in  ", [this] { ShowValue(FValue, StopCheck); });
}

void TNumberEdit::SetKoef(double koef) {
  Format.Koef = CheckKValue(koef);
  Guarded(L"SetKoef  in  ", [this] { ShowValue(CheckValue(FValue), StopCheck); });
}

void TNumberEdit::SetConvertType(TVexoConvertType unit) {
  if (!EnableConvert()) return;
  FConvertTo = unit;
  SetKoef(FactorOf(unit, Koef()));
}

bool TNumberEdit::IsNumText(std::wstring_view text) const {
  if (text.starts_with(L'-')) text.remove_prefix(1);
  const std::size_t digits = std::count_if(text.begin(), text.end(), IsDigit);
  const bool separated = IsFloat() && text.find(DecimalSeparator()) != text.npos;
  return digits > 0 && digits + separated == text.size();
}

bool TNumberEdit::IsValidChar(wchar_t key) const {
  if (key < L' ') return key != EnterKey && !(key == BackspaceKey && ReadOnly());
  if (ReadOnly()) return false;
  const bool repeated = Text().find(key) != std::wstring::npos;
  if (key == DecimalSeparator()) return IsFloat() && (!repeated || AllSelected());
  return key == L'-' ? !repeated : IsDigit(key);
}

// A number beyond the far limit, or with a sign that can never fit, is corrected at once. One
// that is still short of the near limit is left, since more digits may follow.
bool TNumberEdit::NeedsTextFix(double typed, double limited) const {
  const bool tooFar = limited < 0 && typed < 0 ? limited > typed : limited < typed;
  return tooFar || (Format.MinValue > 0 && typed < 0) || (Format.MaxValue < 0 && typed > 0);
}

// The quotient goes through its 15 sure digits: as it comes, 0.700 m falls a hair short of 700 mm.
double TNumberEdit::ShownValue() const {
  const double quotient = ParseFloat(Text(), DecimalSeparator()).value() / Koef();
  return ParseFloat(FormatGeneral(quotient, L'.'), L'.').value();
}

void TNumberEdit::TakeTypedValue() {
  Typed = true;
  const std::wstring text = Text();
  if (!IsNumText(text)) return;
  const double typed = IsFloat() ? ShownValue() : Round(ParseInteger(text) / Koef());
  FValue = CheckValue(typed);
  if (NeedsTextFix(typed, FValue)) ShowValue(FValue, FromEdit);
}

void TNumberEdit::Change() {
  if (FromEdit) return;
  if (!StopCheck) Guarded(L"Change  in  ", [this] { TakeTypedValue(); });
  TEdit::Change();
}

void TNumberEdit::TakeShownValue() {
  ShowValue(FValue, StopCheck);
  if (!IsFloat() || (KeepsUntypedValue && !Typed)) return;
  const double shown = ShownValue();
  if (std::exchange(FValue, shown) != shown) OnChange();
}

LRESULT TNumberEdit::HandleMessage(const TMessage& message) {
  const LRESULT result = TEdit::HandleMessage(message);
  if (message.Id != WM_KILLFOCUS) return result;
  if (!ReadOnly()) Guarded(L"WMKILLFOCUS in  ", [this] { TakeShownValue(); });
  OnExit();
  return result;
}

TVexoNumericEdit::TVexoNumericEdit(TControl& parent, std::wstring name, TBounds bounds,
                                   const TNumberFormat& format, double value) try
    : TNumberEdit(parent, std::move(name), bounds, format, 0) {
  SetValue(value);
} catch (const std::exception&) {
  LogCrash(L"Create in ", parent.Owner ? *parent.Owner : parent);
}

void TVexoNumericEdit::Failed(std::wstring_view method) { LogCrash(method, *this); }

int TVexoNumericEdit::ParseInteger(const std::wstring& text) const {
  return vexo::ParseInteger(text).value();
}

void TVexoNumericEdit::KeyDown(WPARAM key) {
  Guarded(L"KeyDown  in  ", [&] { TNumberEdit::KeyDown(key); });
}

void TVexoNumericEdit::KeyPress(wchar_t& key) {
  Guarded(L"KeyPress  in  ", [&] {
    if (!IsValidChar(key)) key = 0;
    TNumberEdit::KeyPress(key);
  });
}

}  // namespace vexo
