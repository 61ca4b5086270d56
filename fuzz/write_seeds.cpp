// Puts the first inputs of each fuzzer into a folder of its name, under the folder given.
#include <filesystem>
#include <fstream>

#include "support/ai_sample.h"
#include "support/cmx_builder.h"

namespace {

void Write(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Set after the opening on purpose: if that failed, this call throws at once, and a failed write
  // throws later.
  stream.exceptions(std::ios::failbit | std::ios::badbit);
  stream << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vexo;
  if (argc != 2) return 2;
  const std::filesystem::path corpus = argv[1];
  Write(corpus / "ai" / "seed", AiSample);

  // Counts from 1 in the order of CMXLayouts: seed1, seed2 and so on.
  int number = 0;
  for (const TCMXLayout layout : CMXLayouts) {
    TCMXBuilder b = CMXSample(layout);
    b.Pens.push_back(b.Pen(Mil, {2, 0, 0, 2, 0, 0}));
    // The jump leads just past itself. Jump(0) is built only to measure its length, which must not
    // depend on the target.
    b.Pages[0].insert(0, b.Jump(b.FirstInstructionAt + b.Jump(0).size()));
    b.Pages[1] += b.Instruction(95, "") + b.Rectangle(b.Style(1, 1), {0, 0, Mil, Mil});
    Write(corpus / "cmx" / ("seed" + std::to_string(++number)), b.Build());
  }
}
