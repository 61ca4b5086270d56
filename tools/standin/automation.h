// The COM side of the stand-in. An object is a function that answers calls with plain values;
// here it gets its IDispatch, which checks, counts and, when told to, fails those calls.
#pragma once

#include <objbase.h>
#include <oleauto.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/plane.h"

namespace vexo::standin {

class TCall;
struct TValue;
using TObject = std::function<TValue(const TCall&)>;

struct TValue : std::variant<std::monostate, bool, int, double, std::wstring, TNodeSimple, TObject,
                             std::vector<TValue>> {
  using variant::variant;
};

// A call that breaks the rules of the interface. Any other exception reaches the client as an
// automation exception with a description.
struct TRefusal : std::runtime_error {
  explicit TRefusal(HRESULT code) : runtime_error("The call is refused."), Code(code) {}
  HRESULT Code;
};

// One Invoke. A member is known by its name or by the four characters of its code.
class TCall {
 public:
  TCall(DISPID member, WORD flags, const DISPPARAMS& parameters);

  const std::string& Member() const { return FMember; }

  bool Gets(std::string_view member) const;
  bool Puts(std::string_view member) const;
  bool Runs(std::string_view member, UINT argumentCount = 0) const;

  // The answer to a call that none of the object's members matches.
  [[noreturn]] TValue Unknown() const { throw TRefusal(DISP_E_MEMBERNOTFOUND); }

  // Arguments count from 0, in the order written. One of another type is refused.
  int Integer(UINT index) const;
  std::wstring Text(UINT index) const;
  TNodeSimple Pair(UINT index) const;
  const TObject& Object(UINT index) const;

 private:
  const VARIANT& Argument(UINT index) const {
    return Parameters.rgvarg[Parameters.cArgs - 1 - index];
  }
  const VARIANT& Argument(UINT index, VARTYPE type) const;

  std::string FMember;
  WORD Flags;
  const DISPPARAMS& Parameters;
};

// What the objects of one stand-in share. They keep it alive for as long as a client holds them.
struct TServer {
  bool Running = true;
  bool AnswersOddly = false;
  int CallCount = 0;
  int LookUpCount = 0;
  int FailingCall = 0;  // the value of CallCount at which a call fails
  int LiveReferences = 0;
};

// Lets CoCreateInstance make objects of a class in this process, until it is destroyed.
class TRegisteredClass {
 public:
  // Its objects answer to `interfaceId` as they do to IDispatch.
  TRegisteredClass(const CLSID& classId, const IID& interfaceId, std::shared_ptr<TServer> server,
                   std::function<TObject()> create);
  TRegisteredClass(const TRegisteredClass&) = delete;
  TRegisteredClass& operator=(const TRegisteredClass&) = delete;
  ~TRegisteredClass();

 private:
  DWORD Registration = 0;
};

}  // namespace vexo::standin
