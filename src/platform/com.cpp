/*
 * Wraps COM automation in two value types: TDispatch owns a reference to an object, and TVariant
 * carries arguments and results. Get, Put, Call and Run all go through Invoke, which finds the
 * member's id if it has only a name, passes the arguments and checks the status. Failed statuses
 * become TWindowsError. Whenever an object passes from one type to the other a reference is added,
 * so each side has its own to release.
 */
#include "platform/com.h"

#include <iterator>
#include <new>

#include "platform/error.h"

namespace vexo {
namespace {

void Check(HRESULT status, std::wstring_view action, std::wstring_view subject = {}) {
  if (FAILED(status)) throw TWindowsError(status, action, subject);
}

void CheckMember(HRESULT status, TMember member) {
  Check(status, L"call the automation member", member.Name ? member.Name : L"");
}

void CheckValue(HRESULT status) { Check(status, L"use an automation value"); }
void CheckType(bool suits) { CheckValue(suits ? S_OK : DISP_E_TYPEMISMATCH); }

// An initialisation of our own is never undone, since unloading is no time for CoUninitialize. A
// thread that is in the other kind of apartment serves as well.
void EnsureComInitialised() {
  const HRESULT status = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // S_FALSE means the thread was already initialised. Undoing the extra count at once keeps
  // repeated calls from piling up.
  if (status == S_FALSE) CoUninitialize();
  if (status != RPC_E_CHANGED_MODE) Check(status, L"initialise COM");
}

// The server allocates these texts and the caller must free them. Starting zeroed matters, as
// SysFreeString ignores null but not a stray pointer.
struct TExceptionInfo : EXCEPINFO {
  TExceptionInfo() : EXCEPINFO{} {}
  ~TExceptionInfo() {
    for (const BSTR text : {bstrSource, bstrDescription, bstrHelpFile}) SysFreeString(text);
  }
};

// Only the server knows whether a name such as "Count" is a property or a method, so a call by
// name allows both. A code is used as the one thing that it is.
WORD ReadFlags(TMember member, WORD exactFlags) {
  return member.Name ? DISPATCH_METHOD | DISPATCH_PROPERTYGET : exactFlags;
}

void* ElementAddress(SAFEARRAY& array, ULONG index) {
  // The array counts from its own lower bound: with a bound of 1, index 0 becomes position 1.
  // SafeArrayPtrOfIndex refuses a position outside the bounds, which then throws.
  LONG position = array.rgsabound[0].lLbound + index;
  void* address = nullptr;
  CheckValue(SafeArrayPtrOfIndex(&array, &position, &address));
  return address;
}

}  // namespace

TDispatch::TDispatch(const TDispatch& other) noexcept : Object(other.Object) {
  if (Object) Object->AddRef();
}

// The parameter is already a copy, so after the swap it releases the old object, and assigning an
// object to itself does no harm.
TDispatch& TDispatch::operator=(TDispatch other) noexcept {
  std::swap(Object, other.Object);
  return *this;
}

TDispatch::~TDispatch() {
  if (Object) Object->Release();
}

TDispatch TDispatch::Create(const CLSID& classId, const IID& dispatchInterface) {
  EnsureComInitialised();
  TVariant created;
  Check(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                         IID_PPV_ARGS(&created.Value.punkVal)),
        L"create an automation object");
  // Set only after success, so that a failed creation leaves no type that claims an object.
  created.Value.vt = VT_UNKNOWN;
  return Query(created.Value.punkVal, dispatchInterface);
}

TVariant TDispatch::Get(TMember property) const {
  TVariant result;
  Invoke(property, ReadFlags(property, DISPATCH_PROPERTYGET), {}, &result);
  return result;
}

void TDispatch::Put(TMember property, const TVariant& value) const {
  Invoke(property, DISPATCH_PROPERTYPUT, {value}, nullptr);
}

TVariant TDispatch::Call(TMember method, std::initializer_list<TVariant> arguments) const {
  TVariant result;
  Invoke(method, ReadFlags(method, DISPATCH_METHOD), arguments, &result);
  return result;
}

void TDispatch::Run(TMember method, std::initializer_list<TVariant> arguments) const {
  Invoke(method, DISPATCH_METHOD, arguments, nullptr);
}

TMember TDispatch::LookUp(TMember member) const {
  if (!Object) CheckMember(E_POINTER, member);
  // A code, or a member looked up before, has its id and costs no trip. The name stays in the
  // returned copy, and since ReadFlags goes by the name, looking up doesn't change how the member
  // is called.
  if (auto* name = const_cast<wchar_t*>(member.Name); member.Id == DISPID_UNKNOWN)
    CheckMember(Object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &member.Id), member);
  return member;
}

TDispatch TDispatch::Query(IUnknown* object, const IID& dispatchInterface) {
  void* found = nullptr;
  // The interface asked for must derive from IDispatch, because the result is cast to it below.
  // QueryInterface adds the reference that `result` takes over.
  CheckValue(object ? object->QueryInterface(dispatchInterface, &found) : E_POINTER);
  TDispatch result;
  result.Object = static_cast<IDispatch*>(found);
  return result;
}

void TDispatch::Invoke(TMember member, WORD flags, std::initializer_list<TVariant> arguments,
                       TVariant* result) const {
  // LookUp throws for an empty TDispatch, so `Object` can be used below without a further test.
  const DISPID id = LookUp(member).Id;
  // IDispatch expects the last argument first: {a, b} is passed as b, a. These are shallow copies,
  // and `arguments` keeps owning what they point to.
  std::vector<VARIANT> lastFirst;
  for (auto argument = std::rbegin(arguments); argument != std::rend(arguments); ++argument)
    lastFirst.push_back(argument->Value);
  // A property put must pass its value as an argument named DISPID_PROPERTYPUT, or servers refuse
  // it.
  DISPID newValue = DISPID_PROPERTYPUT;
  const bool puts = flags == DISPATCH_PROPERTYPUT;
  DISPPARAMS parameters{lastFirst.data(), puts ? &newValue : nullptr,
                        static_cast<UINT>(lastFirst.size()), puts};

  TExceptionInfo exception;
  CheckMember(Object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                             result ? &result->Value : nullptr, &exception, nullptr),
              member);
  // A result by reference points into storage that isn't ours, so it is replaced by a copy of the
  // value.
  if (result && result->Value.vt & VT_BYREF) *result = TVariant(result->Value);
}

TVariant::TVariant(int value) {
  Value.vt = VT_I4;
  Value.lVal = value;
}

TVariant::TVariant(double value) {
  Value.vt = VT_R8;
  Value.dblVal = value;
}

TVariant::TVariant(const wchar_t* text) {
  Value.vt = VT_BSTR;
  Value.bstrVal = SysAllocString(text);
  // A null `text` ends here too, since SysAllocString returns null for it.
  if (!Value.bstrVal) throw std::bad_alloc();
}

TVariant::TVariant(const TDispatch& object) {
  Value.vt = VT_DISPATCH;
  // An empty TDispatch gives a null object pointer, which IsEmpty reports as empty.
  Value.pdispVal = object.Object;
  if (object) object.Object->AddRef();
}

TVariant::TVariant(const VARIANT& value) {
  // VariantCopyInd follows a reference to its value, so the copy doesn't depend on the storage
  // referred to.
  CheckValue(VariantCopyInd(&Value, const_cast<VARIANT*>(&value)));
}

TVariant& TVariant::operator=(TVariant other) noexcept {
  std::swap(Value, other.Value);
  return *this;
}

bool TVariant::IsEmpty() const {
  if (Value.vt == VT_DISPATCH || Value.vt == VT_UNKNOWN) return !Value.punkVal;
  return Value.vt == VT_EMPTY || Value.vt == VT_NULL;
}

std::wstring TVariant::ToText() const {
  const TVariant text = ChangedTo(VT_BSTR);
  // Takes the stored length, so characters after an embedded null are kept, and a null BSTR gives
  // an empty text.
  return {text.Value.bstrVal, text.Value.bstrVal + SysStringLen(text.Value.bstrVal)};
}

TDispatch TVariant::ToObject() const {
  CheckType(!IsEmpty() && (Value.vt == VT_DISPATCH || Value.vt == VT_UNKNOWN));
  if (Value.vt == VT_UNKNOWN) return TDispatch::Query(Value.punkVal, IID_IDispatch);
  TDispatch result;
  result.Object = Value.pdispVal;
  result.Object->AddRef();
  return result;
}

std::vector<TVariant> TVariant::ToArray() const {
  SAFEARRAY& array = Array();
  const VARTYPE type = Value.vt & VT_TYPEMASK;
  // An element reference to a record would also need the record's type information, which isn't
  // filled in below.
  CheckType(type != VT_RECORD);
  std::vector<TVariant> elements;
  elements.reserve(array.rgsabound[0].cElements);
  for (ULONG i = 0; i < array.rgsabound[0].cElements; ++i) {
    VARIANT reference{};
    reference.vt = VT_BYREF | type;
    reference.byref = ElementAddress(array, i);
    // An element that is itself a VARIANT is copied as such; any other is wrapped as a reference,
    // which the constructor resolves into a value of its own.
    elements.emplace_back(type == VT_VARIANT ? *reference.pvarVal : reference);
  }
  return elements;
}

void TVariant::SetElement(int index, double element) {
  void* const address = ElementAddress(Array(), index);
  if (Value.vt == (VT_ARRAY | VT_R8)) {
    *static_cast<double*>(address) = element;
    return;
  }
  // Beyond plain doubles only an array of variants is accepted; other element types throw.
  CheckType(Value.vt == (VT_ARRAY | VT_VARIANT));
  TVariant replacement(element);
  // Swapped and not overwritten, so that whatever the old element owned passes to `replacement`.
  std::swap(*static_cast<VARIANT*>(address), replacement.Value);
}

TVariant TVariant::ChangedTo(VARTYPE type) const {
  // Without this check VT_EMPTY would convert quietly, to 0 or an empty text.
  CheckType(!IsEmpty());
  TVariant result;
  // The invariant locale keeps the decimal sign independent of the user's settings, and
  // VARIANT_NOVALUEPROP stops an object from being replaced by its default property.
  CheckValue(VariantChangeTypeEx(&result.Value, const_cast<VARIANT*>(&Value), LOCALE_INVARIANT,
                                 VARIANT_NOVALUEPROP, type));
  return result;
}

SAFEARRAY& TVariant::Array() const {
  // The flag is tested first, because `parray` is meaningful only for an array. One dimension is
  // required, as the callers look at the first bound alone.
  CheckType(Value.vt & VT_ARRAY && Value.parray && Value.parray->cDims == 1);
  return *Value.parray;
}

}  // namespace vexo
