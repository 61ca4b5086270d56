// The two ways of reading the selected artwork. Each starts by dropping the shapes of `data`, and
// whatever fails leaves none: no partial job is ever cut.
#pragma once

#include <functional>
#include <string>

#include "host/core/shape_data.h"
#include "host/host_link.h"

namespace vexo {

// The defaults are what the commands ask for.
struct TCollectorOptions {
  bool Silent = false;       // no report of an empty selection
  bool ReadLengths = false;  // the host's length of each path
  bool ReadGeometry = true;  // without it the sub-paths are there, but have no nodes
  bool Jitter = false;       // adds a random 0 to 0.00999 mm to each coordinate of a path
};

struct TCollectorFeedback {
  std::function<void(int percent)> OnProgress = [](int) {};
  std::function<void()> OnNothingSelected = [] {};  // also without a host or a document
  std::function<void(const std::wstring& text)> OnMessage = [](const std::wstring&) {};
};

// Walks the host's objects, reporting progress before each selected item. An unreadable item ends
// it quietly; it throws only when the document's name cannot be read.
void CollectFromSelection(THostLink& host, TShapeData& data, const TCollectorOptions& options = {},
                          const TCollectorFeedback& feedback = {});

// Has the host save a copy of the selection, and reads that file. Throws when the host fails.
void CollectViaTempAiFile(THostLink& host, TShapeData& data, const TCollectorOptions& options = {},
                          const TCollectorFeedback& feedback = {});

// Adds the shapes of a saved document to `data`. A missing file is reported through OnMessage.
void LoadAiFile(const std::wstring& fileName, TShapeData& data,
                const TCollectorFeedback& feedback = {});

}  // namespace vexo
