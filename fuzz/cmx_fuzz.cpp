// Any bytes load or fail alike for both consumers, and give no more segments than there are bytes.
#include <cassert>
#include <cstdint>

#include "base/cubic.h"
#include "plot/core/cmx_loader.h"
#include "shapes/core/cmx_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  using namespace vexo;
  const std::string_view bytes(reinterpret_cast<const char*>(input), size);
  TCMXRecords records;
  TVexoShapes shapes;
  const bool recordsLoaded = LoadCMXBytes(bytes, records, [](int) {}).Loaded;
  const bool shapesLoaded = LoadShapesFromCMXBytes(bytes, shapes).Loaded;
  assert(recordsLoaded == shapesLoaded);

  std::size_t segments = 0;
  for (const TCMXOneRecord& record : records.Sbp) {
    assert(record.Node.size() > 1 && record.Node.size() % 3 == 1);
    segments += SegmentCount(record.Node);
  }
  assert(segments <= size && shapes.Shape.size() <= size);
  return 0;
}
