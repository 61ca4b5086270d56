// Turns a record's control polygon into its polyline, which keeps every anchor. A failure is never
// swallowed: a record that could not be flattened must not be cut with the points it had before.
#pragma once

#include <span>

#include "base/cubic.h"
#include "plot/core/progress.h"
#include "plot/core/records.h"

namespace vexo {

enum class TRecordLength { Skip, Measure };

// Sets Point, BoundBox and Length. Throws on a record without nodes.
void FlattenCMXRecord(TCMXOneRecord& record, TFlatness flatness,
                      TRecordLength length = TRecordLength::Skip);

void FlattenCMXRecords(std::span<TCMXOneRecord> records, TFlatness flatness,
                       TRecordLength length = TRecordLength::Skip, TCMXProgress progress = {});

}  // namespace vexo
