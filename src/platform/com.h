// Late-bound COM: owners of dispatch objects and VARIANTs. A failed call or conversion throws
// TWindowsError; nothing that the server hands over is leaked.
#pragma once

#include <objbase.h>
#include <oleauto.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace vexo {

class TVariant;

// A member of a dispatch object: a name, which is looked up at each call that lacks its id, or a
// fixed id.
struct TMember {
  constexpr TMember(const wchar_t* name) : Name(name) {}
  constexpr explicit TMember(DISPID id) : Id(id) {}

  const wchar_t* Name = nullptr;
  DISPID Id = DISPID_UNKNOWN;
};

// The member whose id is these four characters, the first in the most significant byte.
consteval TMember MemberCode(const char (&code)[5]) {
  return TMember(DISPID{code[0] << 24 | code[1] << 16 | code[2] << 8 | code[3]});
}

class TDispatch {
 public:
  TDispatch() = default;
  TDispatch(const TDispatch& other) noexcept;
  TDispatch(TDispatch&& other) noexcept : Object(std::exchange(other.Object, nullptr)) {}
  TDispatch& operator=(TDispatch other) noexcept;
  ~TDispatch();

  // A new object, in this process or from a local server. Initialises COM on the thread if nobody
  // has, and leaves it so: the object may outlive the caller.
  static TDispatch Create(const CLSID& classId, const IID& dispatchInterface = IID_IDispatch);

  explicit operator bool() const { return Object != nullptr; }

  TVariant Get(TMember property) const;
  void Put(TMember property, const TVariant& value) const;
  TVariant Call(TMember method, std::initializer_list<TVariant> arguments = {}) const;

  // Calls a method without asking for a result.
  void Run(TMember method, std::initializer_list<TVariant> arguments = {}) const;

  // The member with its id, which spares further calls on objects of this kind a trip to the
  // server.
  TMember LookUp(TMember member) const;

 private:
  friend class TVariant;

  static TDispatch Query(IUnknown* object, const IID& dispatchInterface);
  void Invoke(TMember member, WORD flags, std::initializer_list<TVariant> arguments,
              TVariant* result) const;

  IDispatch* Object = nullptr;
};

// Always holds its value itself, never a reference to somebody else's.
class TVariant {
 public:
  TVariant() = default;
  TVariant(int value);
  TVariant(double value);
  TVariant(const wchar_t* text);
  TVariant(const TDispatch& object);
  explicit TVariant(const VARIANT& value);
  TVariant(const TVariant& other) : TVariant(other.Value) {}
  TVariant(TVariant&& other) noexcept : Value(std::exchange(other.Value, {})) {}
  TVariant& operator=(TVariant other) noexcept;
  ~TVariant() { VariantClear(&Value); }

  // No value, or no object.
  bool IsEmpty() const;

  // Any type that converts will do, but an empty value is never taken for zero.
  bool ToBool() const { return ChangedTo(VT_BOOL).Value.boolVal != VARIANT_FALSE; }
  int ToInt() const { return ChangedTo(VT_I4).Value.lVal; }
  double ToDouble() const { return ChangedTo(VT_R8).Value.dblVal; }
  std::wstring ToText() const;
  TDispatch ToObject() const;

  // The elements of a one-dimensional array of any type, whatever its lower bound.
  std::vector<TVariant> ToArray() const;

  // Replaces an element of an array of VARIANTs or of doubles; the first one has index 0.
  void SetElement(int index, double element);

 private:
  friend class TDispatch;

  TVariant ChangedTo(VARTYPE type) const;
  SAFEARRAY& Array() const;

  VARIANT Value{};
};

}  // namespace vexo
