/*
 * Gives plain functions the shape of COM automation objects. TRegisteredClass registers a factory,
 * which wraps each new TObject in a TDispatchObject. A client's Invoke becomes a TCall, the
 * function answers it with a TValue, and ToVariant turns that into a VARIANT, wrapping objects
 * inside it in turn. All wrappers share one TServer, which holds the counters and the switches for
 * failing, disconnecting and answering in unusual but equivalent types.
 */
#include "standin/automation.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace vexo::standin {
namespace {

// The members that are reached by name. The id of each is its position, counted from 1.
constexpr std::array Names{
    "Add",       "Anchor",     "Black",         "Blue",    "Clipped",        "Closed",
    "Count",     "Cyan",       "FillColor",     "Filled",  "Green",          "Height",
    "Item",      "Length",     "LeftDirection", "Magenta", "PageItemType",   "PageItems",
    "PathItems", "PathPoints", "Position",      "Red",     "RightDirection", "StrokeColor",
    "Stroked",   "Width",      "Yellow"};

// By this the stand-in knows its own objects when they come back as arguments.
constexpr IID OwnObjectId{
    0x1C6F0B52, 0x7A3D, 0x4E19, {0x9B, 0x64, 0x2F, 0xD8, 0x05, 0xC7, 0x3A, 0x91}};

// Used when AnswersOddly is set: the two elements of a pair then have the indices 7 and 8, and a
// client must ask for the bounds.
constexpr LONG OddLowerBound = 7;

std::string MemberOf(DISPID id) {
  // Any id outside the table is read as four characters, high byte first: 0x61637476 becomes
  // "actv". An id that is neither matches no member and ends in a refusal.
  if (id >= 1 && id <= std::ssize(Names)) return Names[id - 1];
  return {static_cast<char>(id >> 24), static_cast<char>(id >> 16), static_cast<char>(id >> 8),
          static_cast<char>(id)};
}

DISPID IdOf(std::wstring_view name) {
  const auto sameLetter = [](wchar_t a, wchar_t b) { return towlower(a) == towlower(b); };
  // Case is ignored, as is usual in automation, so "count" finds "Count" and gives 7. Counting
  // from 1 keeps 0 free, which automation reserves for the default member.
  for (DISPID id = 1; id <= std::ssize(Names); ++id)
    if (std::ranges::equal(name, std::string_view(Names[id - 1]), sameLetter)) return id;
  return DISPID_UNKNOWN;
}

SAFEARRAY* ToDoubles(TNodeSimple point) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_R8, OddLowerBound, 2);
  if (!array) throw std::bad_alloc();
  std::ranges::copy(std::array{point.X, point.Y}, static_cast<double*>(array->pvData));
  return array;
}

// Reference counting for an object that is born with one reference.
template <class TInterface>
class TCounted : public TInterface {
 public:
  virtual ~TCounted() = default;

  ULONG STDMETHODCALLTYPE AddRef() override { return ++References; }

  ULONG STDMETHODCALLTYPE Release() override {
    // Kept in a local because the object, with its counter, may be gone by the return.
    const ULONG left = --References;
    if (left == 0) delete this;
    return left;
  }

 protected:
  HRESULT Offer(bool supported, void** result) {
    *result = supported ? static_cast<TInterface*>(this) : nullptr;
    if (!supported) return E_NOINTERFACE;
    // The call is virtual, so for a TDispatchObject it raises LiveReferences as well.
    AddRef();
    return S_OK;
  }

 private:
  // A plain integer, so an object must stay on one thread.
  ULONG References = 1;
};

class TDispatchObject final : public TCounted<IDispatch> {
 public:
  TDispatchObject(std::shared_ptr<TServer> server, TObject answer, const IID& id = IID_IDispatch)
      : Answer(std::move(answer)), Server(std::move(server)), InterfaceId(id) {
    // Counts the reference that the object is born with, which no AddRef reports.
    ++Server->LiveReferences;
  }

  ~TDispatchObject() override { VariantClear(&Lent); }

  ULONG STDMETHODCALLTYPE AddRef() override {
    ++Server->LiveReferences;
    return TCounted::AddRef();
  }

  ULONG STDMETHODCALLTYPE Release() override {
    // Comes before the base's Release, which may delete this object and its hold on Server.
    --Server->LiveReferences;
    return TCounted::Release();
  }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** result) override {
    // One pointer serves for all of these, since the extra interface is reached through IDispatch
    // too. OwnObjectId is the mark that TCall::Object looks for.
    return Offer(
        id == IID_IUnknown || id == IID_IDispatch || id == InterfaceId || id == OwnObjectId,
        result);
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override {
    // Failed look-ups count too. Names are resolved one at a time; a request that adds argument
    // names is answered as unknown.
    ++Server->LookUpCount;
    *ids = count == 1 ? IdOf(*names) : DISPID_UNKNOWN;
    return *ids == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK;
  }

  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID reserved, LCID, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT*) override {
    if (!Server->Running) return RPC_E_DISCONNECTED;
    if (reserved != IID_NULL || !parameters) return E_INVALIDARG;
    try {
      // Counted before the comparison, so a FailingCall of 3 fails the third call and the default
      // 0 fails none. Calls turned away above are not counted.
      if (++Server->CallCount == Server->FailingCall) throw std::runtime_error("Told to fail.");
      const TCall call(member, flags, *parameters);
      if (result && call.Runs("actv")) return E_INVALIDARG;  // it has no result to give
      // The member runs even when the client wants no result; the answer is then dropped.
      const TValue value = Answer(call);
      if (result) *result = Server->AnswersOddly ? Lend(value) : ToVariant(value);
      return S_OK;
    } catch (const TRefusal& refusal) {
      // TRefusal is itself a std::exception, so it must be caught first to reach the client as its
      // bare code.
      return refusal.Code;
    } catch (const std::exception& failure) {
      const std::wstring text(failure.what(), failure.what() + std::strlen(failure.what()));
      // The strings pass to the caller, who has to free them.
      if (exception)
        *exception = {.bstrSource = SysAllocString(L"Stand-in"),
                      .bstrDescription = SysAllocString(text.c_str()),
                      .scode = E_FAIL};
      return DISP_E_EXCEPTION;
    }
  }

  const TObject Answer;

 private:
  VARIANT ToVariant(const TValue& value) const {
    // Starts as VT_EMPTY, which is what a TValue without a value stays.
    VARIANT result{};
    if (const auto* flag = std::get_if<bool>(&value)) {
      result.vt = VT_BOOL;
      result.boolVal = *flag ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (const auto* integer = std::get_if<int>(&value)) {
      result.vt = VT_I4;
      result.lVal = *integer;
      if (Server->AnswersOddly) VariantChangeType(&result, &result, 0, VT_R8);
    } else if (const auto* number = std::get_if<double>(&value)) {
      result.vt = VT_R8;
      result.dblVal = *number;
      // Only a number that a float holds exactly is narrowed: 0.5 goes out as VT_R4, while 0.1
      // stays VT_R8. The value itself never changes.
      if (Server->AnswersOddly && static_cast<float>(*number) == *number)
        VariantChangeType(&result, &result, 0, VT_R4);
    } else if (const auto* text = std::get_if<std::wstring>(&value)) {
      result.vt = VT_BSTR;
      result.bstrVal = SysAllocString(text->c_str());
    } else if (const auto* object = std::get_if<TObject>(&value)) {
      result.vt = Server->AnswersOddly ? VT_UNKNOWN : VT_DISPATCH;
      // The reference the object is born with becomes the one the VARIANT owns, so no AddRef is
      // needed.
      result.pdispVal = new TDispatchObject(Server, *object);
    } else if (const auto* point = std::get_if<TNodeSimple>(&value)) {
      result.vt = VT_ARRAY | (Server->AnswersOddly ? VT_R8 : VT_VARIANT);
      result.parray = Server->AnswersOddly ? ToDoubles(*point) : ToArray({point->X, point->Y});
    } else if (const auto* elements = std::get_if<std::vector<TValue>>(&value)) {
      result.vt = VT_ARRAY | VT_VARIANT;
      result.parray = ToArray(*elements);
    }
    return result;
  }

  SAFEARRAY* ToArray(const std::vector<TValue>& elements) const {
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, Server->AnswersOddly ? OddLowerBound : 0,
                                             static_cast<ULONG>(elements.size()));
    if (!array) throw std::bad_alloc();
    auto* slot = static_cast<VARIANT*>(array->pvData);
    // The array owns its elements from here on. ToVariant may come back here for a nested list.
    for (const TValue& element : elements) *slot++ = ToVariant(element);
    return array;
  }

  // Answers by reference, to a value that lasts until this object's next answer.
  VARIANT Lend(const TValue& value) {
    VariantClear(&Lent);
    // Wrapping an object raises this count, however deep in an array it sits. An unchanged count
    // therefore shows that the answer holds no object.
    const int references = Server->LiveReferences;
    VARIANT result = ToVariant(value);
    if (Server->LiveReferences != references) return result;  // objects are the client's to hold
    // Ownership moves to Lent. The client gets a reference, and clearing a VT_BYREF variant frees
    // nothing, so the value is freed once, here or in the destructor.
    Lent = result;
    result.vt = VT_BYREF | VT_VARIANT;
    result.pvarVal = &Lent;
    return result;
  }

  std::shared_ptr<TServer> Server;
  IID InterfaceId;
  VARIANT Lent{};
};

class TClassFactory final : public TCounted<IClassFactory> {
 public:
  explicit TClassFactory(std::function<IDispatch*()> create) : Create(std::move(create)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** result) override {
    return Offer(id == IID_IUnknown || id == IID_IClassFactory, result);
  }

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID id, void** result) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    IDispatch* object = Create();
    const HRESULT status = object->QueryInterface(id, result);
    // Drops the reference from creation. The client keeps the one from QueryInterface, or, if that
    // failed, the object is deleted here.
    object->Release();
    return status;
  }

  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

 private:
  std::function<IDispatch*()> Create;
};

}  // namespace

// Keeps a reference to the parameters, so a TCall must not outlive the Invoke it describes. A
// property put has to name its value DISPID_PROPERTYPUT, and other calls may name no arguments.
TCall::TCall(DISPID member, WORD flags, const DISPPARAMS& parameters)
    : FMember(MemberOf(member)), Flags(flags), Parameters(parameters) {
  const bool puts = flags & DISPATCH_PROPERTYPUT;
  if (!puts && parameters.cNamedArgs != 0) throw TRefusal(DISP_E_NONAMEDARGS);
  if (puts && (parameters.cNamedArgs != 1 || *parameters.rgdispidNamedArgs != DISPID_PROPERTYPUT))
    throw TRefusal(DISP_E_PARAMNOTFOUND);
}

bool TCall::Gets(std::string_view member) const {
  // Only the bit is tested, because clients may send the method and get flags together; such a
  // call can match Runs as well.
  return member == FMember && Flags & DISPATCH_PROPERTYGET && Parameters.cArgs == 0;
}

bool TCall::Puts(std::string_view member) const {
  return member == FMember && Flags == DISPATCH_PROPERTYPUT && Parameters.cArgs == 1;
}

bool TCall::Runs(std::string_view member, UINT argumentCount) const {
  return member == FMember && Flags & DISPATCH_METHOD && Parameters.cArgs == argumentCount;
}

// The type must match exactly, with no conversion. The index must be below the argument count that
// Puts or Runs has matched.
int TCall::Integer(UINT index) const { return Argument(index, VT_I4).lVal; }

std::wstring TCall::Text(UINT index) const {
  const BSTR text = Argument(index, VT_BSTR).bstrVal;
  // Takes the length from the BSTR, so embedded nulls survive and a null BSTR reads as empty.
  return {text, SysStringLen(text)};
}

TNodeSimple TCall::Pair(UINT index) const {
  // Accepts an array of doubles or one of VARIANTs that hold doubles; integers are refused. The
  // elements are read from the start of the data, so the lower bound does not matter.
  const bool ofDoubles = Argument(index).vt == (VT_ARRAY | VT_R8);
  const SAFEARRAY& array = *Argument(index, VT_ARRAY | (ofDoubles ? VT_R8 : VT_VARIANT)).parray;
  if (array.cDims != 1 || array.rgsabound[0].cElements != 2) throw TRefusal(DISP_E_TYPEMISMATCH);
  if (const auto* pair = static_cast<const double*>(array.pvData); ofDoubles)
    return {pair[0], pair[1]};

  const auto* pair = static_cast<const VARIANT*>(array.pvData);
  if (pair[0].vt != VT_R8 || pair[1].vt != VT_R8) throw TRefusal(DISP_E_TYPEMISMATCH);
  return {pair[0].dblVal, pair[1].dblVal};
}

const TObject& TCall::Object(UINT index) const {
  IDispatch* object = Argument(index, VT_DISPATCH).pdispVal;
  void* own = nullptr;
  // Only a TDispatchObject answers to OwnObjectId, which is what makes the cast below valid.
  if (!object || FAILED(object->QueryInterface(OwnObjectId, &own)))
    throw TRefusal(DISP_E_TYPEMISMATCH);
  object->Release();  // the argument keeps it alive
  return static_cast<TDispatchObject*>(object)->Answer;
}

const VARIANT& TCall::Argument(UINT index, VARTYPE type) const {
  const VARIANT& argument = Argument(index);
  if (argument.vt != type) throw TRefusal(DISP_E_TYPEMISMATCH);
  return argument;
}

TRegisteredClass::TRegisteredClass(const CLSID& classId, const IID& interfaceId,
                                   std::shared_ptr<TServer> server,
                                   std::function<TObject()> create) {
  IClassFactory* factory =
      new TClassFactory([=] { return new TDispatchObject(server, create(), interfaceId); });
  const HRESULT status = CoRegisterClassObject(classId, factory, CLSCTX_INPROC_SERVER,
                                               REGCLS_MULTIPLEUSE, &Registration);
  // COM holds its own reference while the class is registered. Letting go before the check also
  // frees the factory when registration failed.
  factory->Release();
  if (FAILED(status)) throw std::runtime_error("The stand-in cannot register its class.");
}

// Stops new objects only; those already handed out live on with their share of the TServer.
TRegisteredClass::~TRegisteredClass() { CoRevokeClassObject(Registration); }

}  // namespace vexo::standin
