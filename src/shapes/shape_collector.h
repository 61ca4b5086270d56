// Filling a shape collection behind the "Wait..." window.
#pragma once

#include "shapes/host_import.h"

namespace vexo {

inline constexpr wchar_t CMXImportFile[] = L"c:\\Vexo\\temp\\temp.cmx";

enum class TShapeSource { Selection, Metafile };

// The user is told of an empty selection and of a failed import.
void RunShapeCollector(THostLink& host, TTranslation& translation, TVexoShapes& target,
                       TClippedArt clipped, TShapeSource source = TShapeSource::Selection);

// No host that this library works with exports the metafile.
constexpr bool CMXImportAllowed() { return false; }

// Appends the figures of CMXImportFile, if that is allowed.
void CollectDataFromCMX(TTranslation& translation, TVexoShapes& shapes, int notConverted = 0,
                        bool allowed = CMXImportAllowed());

}  // namespace vexo
