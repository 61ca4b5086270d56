// The stand-in's panel: one button per command, on the sample sign, with the installed library.
// With --script it presses them itself. What it makes lands in the working folder.
#include <cstdio>
#include <string_view>

#include "driver/loaded_library.h"
#include "forms/buttons.h"
#include "standin/demo_script.h"
#include "standin/sample_sign.h"
#include "standin/standin_host.h"

namespace vexo::standin {
namespace {

class TPanelFm final : public TForm {
 public:
  TPanelFm() : TForm({L"TPanelFm", L"Stand-in panel", {160, 136}}) {
    SetBounds({20, 20, Bounds().Width, Bounds().Height});
    OnRelease = [] { PostQuitMessage(0); };
    Plot.OnClick = [this] {
      Library.Call(driver::PlotCode);
      CopyFileW(L"c:\\cutter.out", L"cutter.plt", FALSE);
    };
    Estimate.OnClick = [this] { Library.Call(driver::EstimateCode); };
    Weeding.OnClick = [this] { Library.Call(driver::WeedingCode); };
    About.OnClick = [this] { Library.Call(driver::AboutCode); };
  }

  TStandInHost Host{SampleSign()};

 private:
  driver::TLoadedLibrary Library{driver::InstalledLibrary};
  TButton Plot{*this, L"", {10, 10, 140, 25}, L"Plot"};
  TButton Estimate{*this, L"", {10, 40, 140, 25}, L"Estimate"};
  TButton Weeding{*this, L"", {10, 70, 140, 25}, L"Weeding"};
  TButton About{*this, L"", {10, 100, 140, 25}, L"About"};
};

void RunPanel(bool scripted) {
  TPanelFm panel;
  panel.Show();
  if (scripted) return RunDemoScript(panel.Handle(), panel.Host.Document());
  for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0; DispatchMessageW(&message))
    TranslateMessage(&message);
}

}  // namespace
}  // namespace vexo::standin

int main(int argc, char** argv) try {
  vexo::standin::RunPanel(argc > 1 && argv[1] == std::string_view("--script"));
  std::puts("Finished.");
  return 0;
} catch (const std::exception& error) {
  std::puts(error.what());
  return 1;
}
