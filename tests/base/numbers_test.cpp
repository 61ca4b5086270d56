#include <gtest/gtest.h>

#include "base/rounding.h"
#include "base/text.h"

namespace vexo {
namespace {

TEST(Rounding, CutsTowardZeroAndRoundsHalvesToEven) {
  EXPECT_EQ(Trunc(-1.9), -1);
  EXPECT_EQ(Trunc(2147483647.9), MaxInt);
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(3.5), 4);
  EXPECT_EQ(Round(-2.5), -2);
}

TEST(Rounding, RefusesWhatDoesNotFit) {
  for (const double value : {2147483648.0, -2147483649.0, std::nan(""), HUGE_VAL})
    EXPECT_THROW(Trunc(value), std::range_error) << value;
  EXPECT_THROW(Round(2147483647.5), std::range_error);
  EXPECT_THROW(Narrow(std::int64_t{MaxInt} + 1), std::range_error);
}

TEST(Text, FormatsFixedPoint) {
  const struct {
    double Value;
    int Decimals;
    std::wstring Text;
  } cases[] = {{12.5, 2, L"12,50"}, {2.675, 2, L"2,68"},  {999.996, 2, L"1000,00"},
               {0.5, 0, L"1"},      {-0.004, 2, L"0,00"}, {-0.005, 2, L"-0,01"},
               {0, 3, L"0,000"},    {1e-30, 1, L"0,0"},   {0.00035, 5, L"0,00035"},
               {1e20, 2, L"1E+20"}};
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.Value, c.Decimals, L','), c.Text);
}

TEST(Text, FormatsTheShortestForm) {
  EXPECT_EQ(FormatGeneral(1000, L','), L"1000");
  EXPECT_EQ(FormatGeneral(0.1 + 0.2, L','), L"0,3");
  EXPECT_EQ(FormatGeneral(-0.0, L','), L"0");
  EXPECT_EQ(PadIntToStr(7, 3), L"007");
  EXPECT_EQ(PadIntToStr(1000, 3), L"1000");
}

TEST(Text, ParsesWholeTextsOnly) {
  EXPECT_EQ(ParseFloat(L" -0,35 ", L','), -0.35);
  EXPECT_EQ(ParseFloat(L"+1E3", L'.'), 1000);
  for (const auto* text : {L"", L"0.35", L"1,2,3", L"inf", L"nan", L"1e999", L"+-1", L"\u0131"})
    EXPECT_FALSE(ParseFloat(text, L',')) << text;

  EXPECT_EQ(ParseInteger(L"-12"), -12);
  EXPECT_EQ(ParseInteger(L"0X1f"), 31);
  for (const auto* text : {L"", L"1.5", L"2147483648", L"0x", L"7 mm"})
    EXPECT_FALSE(ParseInteger(text)) << text;
}

}  // namespace
}  // namespace vexo
