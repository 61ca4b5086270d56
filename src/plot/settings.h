// The files of the plot command. Keys are the names of the controls whose values they hold.
#pragma once

#include <string>

#include "plot/core/parameters.h"

namespace vexo {

inline constexpr wchar_t PlotConfigFile[] = L"c:\\Vexo\\ini\\AI\\Plot\\confR4.ini";
inline constexpr wchar_t PlotManufacturersFile[] = L"c:\\Vexo\\ini\\AI\\Plot\\MARLO_manuf.ini";
inline constexpr wchar_t PlotProfilesFile[] = L"c:\\Vexo\\ini\\AI\\Plot\\MARLOPROFILESR4.ini";
inline constexpr wchar_t PlotSettingsFile[] = L"c:\\Vexo\\ini\\AI\\Plot\\MARLOR4.ini";
inline constexpr wchar_t PlotTempFile[] = L"c:\\Vexo\\temp\\temp.plt";

// Stands for an empty printer or profile name.
inline constexpr wchar_t NoName[] = L" ";

// The printer's section of PlotSettingsFile and the profile's of PlotProfilesFile, in range.
TParameters LoadParameters(const std::wstring& printerName, const std::wstring& profileName);

}  // namespace vexo
