#pragma once

#include "forms/buttons.h"
#include "timeest/core/time_model.h"
#include "ui/catalogue.h"
#include "ui/number_edit.h"

namespace vexo {

// The result of one estimate. It is modeless, and lives on in the host's message loop.
class TKestaFm final : public TForm {
 public:
  TKestaFm(const TMessageCatalogue& messages, const TTimeEstimate& estimate, double hourCost);

 private:
  void ksCostChange();

  const int CommonTime;  // seconds

  // clang-format off
  static constexpr std::string_view SlidersGlyph[] = {
      "..###........",
      "#############",
      "..###........",
      ".............",
      "........###..",
      "#############",
      "........###..",
      ".............",
      "....###......",
      "#############",
      "....###......"};

  TLabel           ksCommon  {*this, L"ksCommon",   {  0,   6, 204,  70}, L"", TAlignment::Center};
  TLabel           LksUSK    {*this, L"LksUSK",     { 10,  91, 110,  13}, L"Hour price"};
  TVexoNumericEdit ksCost    {*this, L"ksCost",     {123,  88,  69,  21}};
  TLabel           LksDSK    {*this, L"LksDSK",     { 10, 118, 110,  13}, L"Cut cost"};
  TVexoNumericEdit ksPrice   {*this, L"ksPrice",    {123, 115,  69,  21}, FloatFormat()};
  TButton          Button1   {*this, L"Button1",    { 72, 168,  75,  25}, L"OK"};
  TBitBtn          ConfButton{*this, L"ConfButton", { 10, 168,  25,  25}, SlidersGlyph};
  // clang-format on
};

}  // namespace vexo
