/*
 * Walks through a panel's commands, Plot, Estimate, Weeding and About, playing the user in their
 * dialogs, saving screenshots and writing the paths that weeding added to a text file. Each Drive
 * call presses a button and lists the windows expected in turn. The script depends on the dialogs'
 * exact texts and on the order of their controls.
 */
#include "standin/demo_script.h"

#include <fstream>

#include "driver/driver.h"

namespace vexo::standin {
namespace {

using namespace driver;

void PhotographTabs(TWindow window, const std::wstring& name, int count) {
  // Goes backwards so that the first tab is open at the end. A count of 3 saves "-3", "-2" and
  // "-1".
  for (int tab = count - 1; tab >= 0; --tab) {
    window.OpenTab(tab);
    window.Screenshot(name + L'-' + std::to_wstring(tab + 1));
  }
}

TAction PhotographAndPress(const std::wstring& name, const std::wstring& button) {
  return [=](TWindow window) {
    window.Screenshot(name);
    window.Click(button);
  };
}

void SetUpCutter(TWindow options) {
  options.After(L"Offset, mm").Enter(L"0.25");
  options.After(L"Width").Enter(L"700");
  options.After(L"Length").Enter(L"500");
  PhotographTabs(options, L"options", 3);
  options.Click(L"OK");
}

void CutSign(TWindow dialog) {
  // Returns only when the dialog it opens is closed; SetUpCutter plays that one meanwhile, as the
  // next step.
  dialog.Click(L"Options");
  // Only visible controls are found, so a tab must be opened before its fields are used.
  dialog.OpenTab(3);
  dialog.After(L"Sorting").Choose(L"block with optimization");
  dialog.After(L"First point").Choose(L"by angle");
  dialog.Click(L"Close");
  dialog.After(L"Close").Enter(L"1");
  dialog.OpenTab(1);
  dialog.After(L"Align").Choose(L"Center");
  dialog.After(L"Knife way").Click();
  PhotographTabs(dialog, L"plot", 5);
  dialog.Click(L"Print/Cut");
}

void WeedSign(TWindow dialog) {
  dialog.After(L"Increase box width").Enter(L"3");
  dialog.After(L"Increase box height").Enter(L"3");
  dialog.Click(L"Apply boxes");
  dialog.Screenshot(L"weeding-boxes");
  dialog.After(L"Increase outward").Enter(L"8");
  dialog.After(L"Make shorter").Enter(L"0.5");
  dialog.After(L"Add separators").Choose(L"Horizontal");
  dialog.Click(L"Draw bound box");
  dialog.Click(L"Apply lines");
  dialog.Screenshot(L"weeding-lines");
  dialog.Click(L"Apply result");
}

// Writes one line per item, a group ahead of its members; an item without points leaves an empty
// line.
void ListPaths(std::ostream& file, const std::vector<TItem>& items) {
  for (const TItem& item : items) {
    for (const TBezierNodeData& point : item.Points) file << point.X << ',' << point.Y << ' ';
    file << '\n';
    ListPaths(file, item.Members);
  }
}

}  // namespace

void RunDemoScript(TWindow panel, const TDocument& document) {
  panel.Screenshot(L"panel");
  Drive([&] { panel.Click(L"Plot"); }, {{L"Lost object", Press(L"OK")},
                                        {L"Print/Cut", CutSign},
                                        {L"Offset, mm", SetUpCutter},
                                        {L"[OK]", PhotographAndPress(L"large-preview", L"OK")}});

  panel.Click(L"Estimate");
  // This window stays open after the click has returned, so it is looked up here instead of being
  // played by Drive.
  const TWindow result = WindowShowing(L"Cut cost");
  result.Screenshot(L"estimate");
  Drive([&] { result.After(L"OK").Click(); },
        {{L"UP koefficient", PhotographAndPress(L"estimate-options", L"Cancel")}});
  result.Click(L"OK");

  Drive([&] { panel.Click(L"Weeding"); }, {{L"Auto lines", WeedSign}});
  std::ofstream paths("weeding.txt");
  // Seventeen digits are enough to read back the very same double.
  paths.precision(17);
  ListPaths(paths, document.Added);

  Drive([&] { panel.Click(L"About"); }, {{L"version: 1", PhotographAndPress(L"about", L"OK")}});
}

}  // namespace vexo::standin
