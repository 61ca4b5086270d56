#include "ui/catalogue.h"

#include "base/text.h"

namespace vexo {
namespace {

constexpr std::pair<int, int> ProgressRowLengths[] = {
    {0, 11}, {1, 26}, {2, 7},   {3, 4},   {4, 10}, {5, 5},  {6, 4},
    {8, 13}, {9, 11}, {11, 10}, {12, 11}, {20, 2}, {21, 2}, {24, 5},
    {28, 2}, {30, 2}, {32, 35}, {33, 3},  {42, 6}, {43, 5}, {44, 2}};

}  // namespace

TMessageCatalogue::TMessageCatalogue() {
  MsgErrors[1] = L"Select objects!";
  MsgErrors[6] = L"Error CMX Export!!!";
  MsgErrors[19] = L"Select plotter";
  MsgErrors[22] = L"Objects shifted!";
  MsgErrors[23] = L"Unable to output";
  MsgErrors[24] = L"Wrong Plotter name";
  MsgErrors[25] = L"WinAPI error";
  MsgErrors[26] = L"ERROR";
  MsgErrors[29] = L"Lost object not in curves";

  MsgButtons[0] = L"Yes";
  MsgButtons[1] = L"No";
  MsgButtons[2] = L"OK";
  MsgButtons[6] = L"Stop";
  MsgButtons[7] = L"Continue";

  MsgUnits[8] = L"h";
  MsgUnits[9] = L"m";
  MsgUnits[10] = L"s";

  for (const auto& [row, length] : ProgressRowLengths) MsgProgress[row].resize(length);
  MsgProgress[1][8] = L"Enter profile name";
  MsgProgress[1][12] = L"First point by angle";
  MsgProgress[1][13] = L"First Point by Distance";
  MsgProgress[1][14] = L"Sort";
  MsgProgress[1][15] = L"Sort optimal";
  MsgProgress[1][17] = L"Roll before start";
  MsgProgress[1][18] = L"Draw points";
  MsgProgress[1][19] = L"Poll down";
  MsgProgress[1][20] = L" Mark plotted";
  MsgProgress[1][21] = L"Close";
  MsgProgress[1][22] = L"Color";
  MsgProgress[1][23] = L"Width";
  MsgProgress[1][24] = L"Height";
  MsgProgress[1][25] = L"Subpath count";
  MsgProgress[5][0] = L"Checking...";
  MsgProgress[5][1] = L"Loading data";
  MsgProgress[5][2] = L"Processing Data";
  MsgProgress[5][3] = L"Common Time";
  MsgProgress[5][4] = L"PU/PD";
  MsgProgress[9][10] = L"Changes will be done after next function launch.";
}

TMessageCatalogue LoadMessageCatalogue(TTextDirection direction) {
  TMessageCatalogue catalogue;
  const auto load = [&](std::span<std::wstring> strings, const std::wstring& section) {
    LoadCatalogueSection(strings, CatalogueFile, section, direction);
  };
  load(catalogue.MsgErrors, L"Errors");
  load(catalogue.MsgButtons, L"ButtonCapAItions");
  load(catalogue.MsgUnits, L"Units");
  load(catalogue.MsgFunctions, L"Functions");
  for (std::size_t row = 0; row < catalogue.MsgProgress.size(); ++row)
    load(catalogue.MsgProgress[row], L"ProgressCaptions" + std::to_wstring(row));
  return catalogue;
}

void LoadCatalogueSection(std::span<std::wstring> strings, const std::wstring& fileName,
                          const std::wstring& section, TTextDirection direction) {
  TIniFile file(fileName);
  for (int index = 0; std::wstring & text : strings)
    text = ExchangeText({file, section}, PadIntToStr(index++, 3), text, direction);
}

std::wstring ExchangeText(const TIniSection& section, const std::wstring& key,
                          const std::wstring& text, TTextDirection direction) {
  if (direction == TTextDirection::Read) return section.ReadString(key, text);
  section.WriteString(key, text);
  return text;
}

}  // namespace vexo
