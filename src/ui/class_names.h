#pragma once

#include <algorithm>
#include <initializer_list>

#include "forms/component.h"

namespace vexo {

// By exact class name: a derived class is another class.
inline bool IsOneOf(const TComponent& component, std::initializer_list<std::wstring_view> names) {
  return std::find(names.begin(), names.end(), component.ClassName()) != names.end();
}

}  // namespace vexo
