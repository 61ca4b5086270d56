#pragma once

#include <type_traits>
#include <utility>

namespace vexo {

// Gives a variable another value until the end of the scope: a busy flag, a detached handler.
template <class T>
class [[nodiscard]] TScopedValue {
 public:
  TScopedValue(T& variable, std::type_identity_t<T> value)
      : Variable(variable), Saved(std::exchange(variable, std::move(value))) {}
  TScopedValue(const TScopedValue&) = delete;
  TScopedValue& operator=(const TScopedValue&) = delete;
  ~TScopedValue() { Variable = std::move(Saved); }

 private:
  T& Variable;
  T Saved;
};

}  // namespace vexo
