// Any bytes parse without a failure, and give only sub-paths that can be cut.
#include <cassert>
#include <cstdint>

#include "host/core/ai_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  using namespace vexo;
  TShapeData data;
  ParseAiFile({reinterpret_cast<const char*>(input), size}, data,
              [](int percent) { assert(percent >= 0 && percent <= 70); });
  for (const TOneShapeData& shape : data.Shape) {
    assert(!shape.Sbp.empty());
    for (const TSbpData& subPath : shape.Sbp) assert(subPath.Bezier.size() >= 2);
  }
  return 0;
}
