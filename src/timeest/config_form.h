// The coefficients of the estimate: their file, and the dialog that edits it.
#pragma once

#include "forms/buttons.h"
#include "forms/containers.h"
#include "timeest/core/time_model.h"
#include "ui/catalogue.h"
#include "ui/number_edit.h"

namespace vexo {

// Shared by LoadTimeCoefficients and the dialog, so that the estimate reads what the user saved.
inline constexpr wchar_t TimeConfigFile[] = L"c:\\Vexo\\ini\\AI\\Time\\Config.ini";

// Never fails: what cannot be read keeps its default.
TTimeCoefficients LoadTimeCoefficients();

// Loads the settings when built and saves them when Button1 is clicked. Button2 has no handler, so
// cancelling leaves the file as it was.
class TTimeConfigFm final : public TForm {
 public:
  explicit TTimeConfigFm(const TMessageCatalogue& messages);

 private:
  // `koef` is the factor from the stored value to the displayed one, and 1 shows the value as it
  // is.
  static constexpr TNumberFormat Shown(int decimals, double koef = 1) {
    return {.ValueType = TVexoValueType::vtFloat, .Decimal = decimals, .Koef = koef};
  }

  // clang-format off
  TGroupBox        GroupBox1{*this,     L"GroupBox1", {  6,   6, 388, 164}, L"Options"};
  TLabel           LksUSK   {GroupBox1, L"LksUSK",    { 10,  26, 280,  13}, L"UP koefficient"};
  // The name of the edit is also the key that LoadTimeCoefficients reads. Renaming one without the
  // other would cut the estimate off from the edited value.
  TVexoNumericEdit ksUSK    {GroupBox1, L"ksUSK",     {298,  23,  80,  21}, Shown(4), 1};
  TLabel           LksDSK   {GroupBox1, L"LksDSK",    { 10,  53, 280,  13}, L"DOWN  koefficient"};
  TVexoNumericEdit ksDSK    {GroupBox1, L"ksDSK",     {298,  50,  80,  21}, Shown(4), 1};
  TLabel           LksOFF   {GroupBox1, L"LksOFF",    { 10,  80, 280,  13}, L"Knife offset, mm"};
  // Stored in thousandths of a millimetre: 350 * 0.001 is shown as 0.350.
  TVexoNumericEdit ksOFF    {GroupBox1, L"ksOFF",     {298,  77,  80,  21}, Shown(3, 0.001), 350};
  TLabel           LksUD    {GroupBox1, L"LksUD",     { 10, 107, 280,  13}, L"UP/DOWN speed"};
  // Scaled in the same way, 150 being shown as 0.15. With two decimals the smallest visible change
  // is 10 stored units.
  TVexoNumericEdit ksUD     {GroupBox1, L"ksUD",      {298, 104,  80,  21}, Shown(2, 0.001), 150};
  TLabel           LksCost  {GroupBox1, L"LksCost",   { 10, 134, 280,  13}, L"Hour price"};
  TVexoNumericEdit ksCost   {GroupBox1, L"ksCost",    {298, 131,  80,  21}, Shown(2), 100};
  TButton          Button1  {*this,     L"Button1",   {237, 178,  75,  25}, L"OK", TModalResult::mrOk};
  TButton          Button2  {*this,     L"Button2",   {318, 178,  75,  25}, L"Cancel", TModalResult::mrCancel};
  // clang-format on
};

}  // namespace vexo
