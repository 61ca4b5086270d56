#include "forms/component.h"

namespace vexo {

TComponent::TComponent(TComponent* owner, std::wstring name) : Owner(owner), Name(std::move(name)) {
  if (Owner) Owner->Components.push_back(this);
}

TComponent::~TComponent() {
  if (!Owner) return;
  std::erase(Owner->Components, this);
  Owner->Notification(*this);
}

void TComponent::Notification(const TComponent& removed) {
  for (TComponent* owned : Components) owned->Notification(removed);
}

}  // namespace vexo
