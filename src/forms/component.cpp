#include "forms/component.h"

namespace vexo {

TComponent::TComponent(TComponent* owner, std::wstring name) : Owner(owner), Name(std::move(name)) {
  if (Owner) Owner->Components.push_back(this);
}

TComponent::~TComponent() {
  if (Owner) std::erase(Owner->Components, this);
}

}  // namespace vexo
